#include "tests/e2e/check_list.h"

#include <commctrl.h>

#include "tests/e2e/remote_text.h"
#include "tests/e2e/window_query.h"
#include "tests/support/win32/test_owners.h"

namespace e2e {

namespace {

bool IsListView(HWND list) { return ClassIs(ClassName(list), WC_LISTVIEWW); }

std::wstring ListViewText(HWND list, HANDLE process, int index, int column) {
    LVITEMW item{};
    item.iSubItem = column;
    return AskForText(list, process, LVM_GETITEMTEXTW, static_cast<WPARAM>(index), item);
}

std::wstring ListBoxText(HWND list, int index) {
    const LRESULT length = Ask(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length <= 0) return {};
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied =
        Ask(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace

int ListCount(HWND list) {
    return static_cast<int>(Ask(list, IsListView(list) ? LVM_GETITEMCOUNT : LB_GETCOUNT, 0, 0));
}

std::vector<ListLine> ReadList(HWND list, HANDLE process) {
    std::vector<ListLine> lines;
    const int count = ListCount(list);
    for (int i = 0; i < count; ++i) {
        if (IsListView(list)) {
            // State image 1 is the empty box, 2 the ticked one.
            const LRESULT state =
                Ask(list, LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_STATEIMAGEMASK);
            lines.push_back({ListViewText(list, process, i, 0), ((state >> 12) & 0xF) == 2});
        } else {
            lines.push_back({ListBoxText(list, i), std::nullopt});
        }
    }
    return lines;
}

bool SetTicked(HWND list, HANDLE process, int index, bool ticked) {
    test_support::RemoteBuffer remote(process, sizeof(LVITEMW));
    if (!remote.get()) return false;
    LVITEMW item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(ticked ? 2 : 1);
    SIZE_T moved = 0;
    return WriteProcessMemory(process, remote.get(), &item, sizeof item, &moved) &&
           Ask(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(remote.get())) == TRUE;
}

int SelectedLine(HWND list) {
    return static_cast<int>(Ask(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

std::wstring ListViewCell(HWND list, HANDLE process, int index, int column) {
    return ListViewText(list, process, index, column);
}

int ListViewColumnCount(HWND list) {
    const LRESULT header = Ask(list, LVM_GETHEADER, 0, 0);
    if (header <= 0) return 0;
    return static_cast<int>(Ask(reinterpret_cast<HWND>(header), HDM_GETITEMCOUNT, 0, 0));
}

int ListViewColumnAlignment(HWND list, HANDLE process, int column) {
    test_support::RemoteBuffer remote(process, sizeof(LVCOLUMNW));
    if (!remote.get()) return -1;
    LVCOLUMNW item{};
    item.mask = LVCF_FMT;
    SIZE_T moved = 0;
    if (!WriteProcessMemory(process, remote.get(), &item, sizeof item, &moved) ||
        !Ask(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
             reinterpret_cast<LPARAM>(remote.get())) ||
        !ReadProcessMemory(process, remote.get(), &item, sizeof item, &moved)) {
        return -1;
    }
    return item.fmt & LVCFMT_JUSTIFYMASK;
}

std::wstring ListViewColumnTitle(HWND list, HANDLE process, int column) {
    LVCOLUMNW item{};
    item.mask = LVCF_TEXT;
    return AskForText(list, process, LVM_GETCOLUMNW, static_cast<WPARAM>(column), item);
}

}  // namespace e2e
