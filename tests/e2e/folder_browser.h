// The program's folder-browse dialog (SHBrowseForFolder) seen from outside: its tree of folders
// and its OK button.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

namespace e2e {

class FolderBrowser {
  public:
    // Waits for a dialog of the process that holds a tree of folders.
    static std::optional<FolderBrowser> WaitFor(DWORD processId, HANDLE process);

    HWND Window() const { return window_; }
    HWND Ok() const { return GetDlgItem(window_, IDOK); }
    // The name the tree shows for the selected folder; empty when none is selected.
    std::wstring SelectedName() const;
    // The name the tree shows for the selected folder's parent; empty when there is none.
    std::wstring SelectedParentName() const;
    // Opens the selected folder's branch and selects its subfolder of this name, as a click on
    // it does; false when it has none.
    bool SelectSubfolder(const std::wstring& name) const;
    // Selects the selected folder's parent, as a click on it does; false when it has none.
    bool SelectParent() const;
    // Waits until the dialog window is gone.
    bool WaitForClosed() const;

  private:
    FolderBrowser(HWND window, HWND tree, HANDLE process)
        : window_(window), tree_(tree), process_(process) {}
    std::wstring Name(HTREEITEM item) const;

    HWND window_;
    HWND tree_;
    HANDLE process_;
};

}  // namespace e2e
