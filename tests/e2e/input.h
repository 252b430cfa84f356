// Working the program's controls as a person would, by messages to its windows. Clicks and
// keys are posted, never sent: a click may open a modal loop that would block the driver.
#pragma once

#include <windows.h>

#include <string>

namespace e2e {

void PostClick(HWND button);
// Replaces an edit's text; the control sends its change notification as for typing.
bool SetText(HWND edit, const std::wstring& text);
// Posts one WM_CHAR per character, as typing does.
void TypeText(HWND edit, const std::wstring& text);
// Posts a key press and release (WM_KEYDOWN, WM_KEYUP) of a virtual key.
void PressKey(HWND hwnd, WPARAM virtualKey);

}  // namespace e2e
