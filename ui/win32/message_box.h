// The system's message box, made the same on every system language: Czech button captions,
// centred on the screen, and Escape answering "Ne" in the yes-or-no box.
#pragma once

#include <windows.h>

#include <string>

#include "ui/services.h"

namespace ui::win32 {

// Owned by `owner`, which the box disables while it is up; with none, by no window, disabling
// every window of the thread. icon is one of the MB_ICON... flags. Returns IDOK, IDYES or IDNO.
int ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption, UINT icon,
                   MessageButtons buttons);

}  // namespace ui::win32
