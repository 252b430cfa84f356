// Working a list-view's check boxes as a person does: a click on a line's box, a click on a
// line's text, the space bar. The list-view itself toggles the tick and tells the program, as
// for real mouse and keyboard input.
#pragma once

#include <windows.h>

namespace e2e {

// Clicks the box of the line; false when the line's place cannot be read.
bool ClickBox(HWND list, HANDLE process, int index);
// Clicks the line's text, which selects the line and gives it the focus.
bool ClickLine(HWND list, HANDLE process, int index);

}  // namespace e2e
