// The shell's folder-browse dialog.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace ui::win32 {

// Opens the dialog modal to `owner`, which it disables while it is up, centred on the screen,
// rooted at the desktop, with the starting folder selected; OK is enabled only on an existing
// folder. Returns the chosen folder (no trailing backslash except a drive's root), or nothing when
// cancelled.
std::optional<std::wstring> BrowseForFolder(HWND owner, const std::wstring& startFolder,
                                            const std::wstring& prompt);

}  // namespace ui::win32
