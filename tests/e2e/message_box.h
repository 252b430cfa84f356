// The program's message boxes: dialog windows (class "#32770") of its process.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct MessageBoxView {
    HWND hwnd = nullptr;
    std::wstring caption;
    // The texts of its static controls that hold text (the icon's has none), top to bottom.
    std::vector<std::wstring> texts;
    std::vector<std::wstring> buttons;

    // All texts joined by single line breaks.
    std::wstring Message() const;
};

// The visible dialog of the process, if one is up.
std::optional<MessageBoxView> FindMessageBox(DWORD processId);
// Waits until a dialog of the process is up.
std::optional<MessageBoxView> WaitForMessageBox(DWORD processId);
// Waits until no dialog of the process is up.
bool WaitForNoMessageBox(DWORD processId);

// Clicks the button with this caption; false when the box has none.
bool ClickButton(const MessageBoxView& box, const std::wstring& caption);

}  // namespace e2e
