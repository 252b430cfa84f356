// What a screen reader reads for a control: its accessible name through the system's default
// proxy, and the label that stands just above a field in Z order, where the proxy looks for a
// field's name.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tests/e2e/checks.h"

namespace e2e {

// The name the control's client object gives; nothing when the system's accessibility layer
// gives none for its class.
std::optional<std::wstring> AccessibleName(HWND control);

// A focusable control and the name it should be read by; a labelled field takes its label's
// caption.
struct NamedControl {
    std::string name;
    HWND hwnd = nullptr;
    std::wstring accessibleName;
    bool labelled = false;
};

// The control's accessible name is the expected one where the system gives one (a line of note
// where it gives none); a labelled field has a label with that caption just above it in Z order.
void ExpectNamed(Checks& checks, const NamedControl& control);

}  // namespace e2e
