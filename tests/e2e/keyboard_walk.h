// The keyboard alone: where the program's focus is, Tab pressed there, and a walk round a
// window's tab order.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/e2e/accessible_names.h"
#include "tests/e2e/checks.h"

namespace e2e {

// The window with the keyboard focus in the thread that owns `window`; null when none.
HWND FocusOf(HWND window);

// Presses a key where the focus of `window`'s thread is; false when there is no focus.
bool PressAtFocus(HWND window, WPARAM virtualKey);

// Alt+Down as the keyboard sends it to the focused control: a system key with Alt held.
void PressAltDown(HWND control);

// From the focused stop, Tab once per stop: the focus goes to each next stop of `stops` in turn
// and comes back round to where it began. False when the focus is on none of them.
bool WalkTabOrder(Checks& checks, const std::vector<NamedControl>& stops, const std::string& what);

// Tab until the focus is on `target`, at most once round `stops`. False when it never gets there.
bool TabTo(const std::vector<NamedControl>& stops, HWND target);

}  // namespace e2e
