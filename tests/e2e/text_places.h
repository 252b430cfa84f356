// Where the texts of a window's controls are drawn, measured in each control's font (the window's
// font, bold where the layout says so): no two may meet, and none may be cut off by its control.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/checks.h"

namespace e2e {

// Every visible label, button, check box, edit and list of the top-level window.
void CheckTextsApart(Checks& checks, HWND top, const std::string& where);

}  // namespace e2e
