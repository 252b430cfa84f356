#include "tests/e2e/folder_browser.h"

#include <commctrl.h>

#include "tests/e2e/remote_text.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

struct BrowserSearch {
    DWORD processId;
    HWND dialog;
    HWND tree;
};

BOOL CALLBACK MatchBrowser(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<BrowserSearch*>(param);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if (owner != search->processId || !IsWindowVisible(hwnd) || ClassName(hwnd) != L"#32770") {
        return TRUE;
    }
    for (const Child& child : Descendants(hwnd)) {
        if (ClassIs(child.className, WC_TREEVIEWW)) {
            search->dialog = hwnd;
            search->tree = child.hwnd;
            return FALSE;
        }
    }
    return TRUE;
}

HTREEITEM Item(LRESULT answer) {
    return answer > 0 ? reinterpret_cast<HTREEITEM>(answer) : nullptr;
}

}  // namespace

std::optional<FolderBrowser> FolderBrowser::WaitFor(DWORD processId, HANDLE process) {
    BrowserSearch search{processId, nullptr, nullptr};
    // The dialog fills its tree and selects its start folder before it shows.
    if (!WaitUntil([&] {
            EnumWindows(MatchBrowser, reinterpret_cast<LPARAM>(&search));
            return search.dialog != nullptr;
        })) {
        return std::nullopt;
    }
    return FolderBrowser(search.dialog, search.tree, process);
}

std::wstring FolderBrowser::Name(HTREEITEM item) const {
    TVITEMW asked{};
    asked.mask = TVIF_TEXT;
    asked.hItem = item;
    return AskForText(tree_, process_, TVM_GETITEMW, 0, asked);
}

std::wstring FolderBrowser::SelectedName() const {
    const HTREEITEM selected = Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    return selected ? Name(selected) : std::wstring();
}

std::wstring FolderBrowser::SelectedParentName() const {
    const HTREEITEM selected = Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    const HTREEITEM parent =
        selected
            ? Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(selected)))
            : nullptr;
    return parent ? Name(parent) : std::wstring();
}

bool FolderBrowser::SelectSubfolder(const std::wstring& name) const {
    const HTREEITEM parent = Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    if (!parent) return false;
    // The dialog lists a folder's subfolders when its branch is first opened.
    Ask(tree_, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(parent));
    for (HTREEITEM child =
             Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(parent)));
         child;
         child = Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(child)))) {
        if (Name(child) == name) {
            return Ask(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(child)) > 0;
        }
    }
    return false;
}

bool FolderBrowser::SelectParent() const {
    const HTREEITEM selected = Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_CARET, 0));
    const HTREEITEM parent =
        selected
            ? Item(Ask(tree_, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(selected)))
            : nullptr;
    return parent && Ask(tree_, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(parent)) > 0;
}

bool FolderBrowser::WaitForClosed() const {
    return WaitUntil([&] { return !IsWindow(window_); });
}

}  // namespace e2e
