#include "ui/win32/folder_dialog.h"

#include <windows.h>

#include <shlobj.h>

#include "ui/win32/metrics.h"
#include "ui/win32/window.h"
#include "win32/owners.h"
#include "win32/system_path.h"

namespace ui::win32 {

using ::win32::UniqueIdList;

namespace {

// Critical-error pop-ups (a prompt for a missing disk) are suppressed while the dialog is open.
class QuietCriticalErrors {
  public:
    QuietCriticalErrors() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
    ~QuietCriticalErrors() { SetErrorMode(previous_); }
    QuietCriticalErrors(const QuietCriticalErrors&) = delete;
    QuietCriticalErrors& operator=(const QuietCriticalErrors&) = delete;

  private:
    UINT previous_;
};

// The longest path the system takes: a folder deeper than MAX_PATH can be chosen too.
constexpr DWORD kLongestPath = 32768;

std::optional<std::wstring> PathOf(PCIDLIST_ABSOLUTE list) {
    if (list == nullptr) return std::nullopt;
    std::wstring path(kLongestPath, L'\0');
    if (!SHGetPathFromIDListEx(list, path.data(), kLongestPath, GPFIDL_DEFAULT)) {
        return std::nullopt;
    }
    path.resize(path.find(L'\0'));
    return path;
}

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(::win32::SystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

int CALLBACK OnDialogEvent(HWND dialog, UINT message, LPARAM lParam, LPARAM start) {
    return static_cast<int>(Guarded(dialog, [&] {
        if (message == BFFM_INITIALIZED) {
            CentreOnScreen(dialog);
            SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, start);
        } else if (message == BFFM_SELCHANGED) {
            const std::optional<std::wstring> path =
                PathOf(reinterpret_cast<PCIDLIST_ABSOLUTE>(lParam));
            const LPARAM exists = path && IsFolder(*path) ? TRUE : FALSE;
            SendMessageW(dialog, BFFM_ENABLEOK, 0, exists);
            // Some shells check the selection themselves after this callback (a folder removed
            // since the tree was filled passes theirs); the posted answer comes after it.
            PostMessageW(dialog, BFFM_ENABLEOK, 0, exists);
        }
        return LRESULT{0};
    }));
}

// "\" and other relative forms name a folder of the current drive; the dialog wants it whole.
std::wstring FullPath(const std::wstring& path) {
    std::wstring full(kLongestPath, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), kLongestPath, full.data(), nullptr);
    if (length == 0 || length >= kLongestPath) return path;
    full.resize(length);
    return full;
}

}  // namespace

std::optional<std::wstring> BrowseForFolder(HWND owner, const std::wstring& startFolder,
                                            const std::wstring& prompt) {
    const std::wstring start = FullPath(startFolder);
    QuietCriticalErrors quiet;
    BROWSEINFOW info{};
    info.hwndOwner = owner;
    info.lpszTitle = prompt.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS;
    info.lpfn = &OnDialogEvent;
    info.lParam = reinterpret_cast<LPARAM>(start.c_str());
    UniqueIdList chosen(SHBrowseForFolderW(&info));
    return PathOf(chosen.get());
}

}  // namespace ui::win32
