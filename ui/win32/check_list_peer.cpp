#include "ui/win32/check_list_peer.h"

#include <commctrl.h>

#include <utility>

#include "ui/win32/form_window.h"
#include "win32/owners.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::CreateMemoryDc;
using ::win32::GetWindowDc;
using ::win32::MemoryDc;
using ::win32::Select;
using ::win32::UniqueBitmap;
using ::win32::UniqueImageList;
using ::win32::Wide;
using ::win32::WindowDc;

namespace {

// State image 1 is the empty box, 2 the ticked one, as with LVS_EX_CHECKBOXES.
UINT CheckState(bool checked) { return INDEXTOSTATEIMAGEMASK(checked ? 2 : 1); }

UniqueImageList MakeCheckBoxes(int size) {
    UniqueImageList boxes(ImageList_Create(size, size, ILC_COLOR24, 2, 0));
    const WindowDc screen = GetWindowDc();
    const MemoryDc dc = CreateMemoryDc(screen.get());
    for (UINT state : {0u, static_cast<UINT>(DFCS_CHECKED)}) {
        UniqueBitmap box(CreateCompatibleBitmap(screen.get(), size, size));
        {
            const auto selected = Select(dc.get(), box.get());
            RECT rect{0, 0, size, size};
            FillRect(dc.get(), &rect, GetSysColorBrush(COLOR_WINDOW));
            DrawFrameControl(dc.get(), &rect, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | state);
        }
        ImageList_Add(boxes.get(), box.get(), nullptr);
    }
    return boxes;
}

}  // namespace

CheckListPeer::CheckListPeer(CheckListBox& list, FormWindow& form, ContainerPeer& parent)
    : Peer(list, form, &parent), list_(list), boxSize_(form.GetScale()(list.itemHeight)) {
    CreateChild(WC_LISTVIEWW, WS_EX_CLIENTEDGE,
                LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SINGLESEL | LVS_SHOWSELALWAYS |
                    LVS_OWNERDRAWFIXED | LVS_SHAREIMAGELISTS);
    ListView_SetExtendedListViewStyleEx(Hwnd(), LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                                        LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    // Boxes of the line's height replace the list-view's own, which are taller; the list-view's
    // own list is then ours to free.
    boxes_ = MakeCheckBoxes(boxSize_);
    UniqueImageList replaced(ListView_SetImageList(Hwnd(), boxes_.get(), LVSIL_STATE));
    LVCOLUMNW column{};
    column.mask = LVCF_WIDTH;
    ListView_InsertColumn(Hwnd(), 0, &column);
    // A change of the window's position makes the list-view measure its lines again.
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ItemsChanged();
}

bool CheckListPeer::Focusable() const { return true; }

void CheckListPeer::ScaleChanged() {
    Peer::ScaleChanged();
    boxSize_ = Form().GetScale()(list_.itemHeight);
    UniqueImageList boxes = MakeCheckBoxes(boxSize_);
    ListView_SetImageList(Hwnd(), boxes.get(), LVSIL_STATE);
    boxes_ = std::move(boxes);
    // The list-view measures its lines again when its frame changes.
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    FitColumn();
}

void CheckListPeer::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    item.itemHeight = static_cast<UINT>(boxSize_);
}

void CheckListPeer::ItemsChanged() {
    mirroring_ = true;
    const int wanted = list_.Count();
    for (int count = ListView_GetItemCount(Hwnd()); count > wanted; --count)
        ListView_DeleteItem(Hwnd(), count - 1);
    for (int index = 0; index < wanted; ++index) {
        std::wstring line = Wide(list_.Item(index));
        const UINT state = CheckState(list_.Checked(index));
        if (index >= ListView_GetItemCount(Hwnd())) {
            LVITEMW item{};
            item.mask = LVIF_TEXT | LVIF_STATE;
            item.iItem = index;
            item.pszText = line.data();
            item.state = state;
            item.stateMask = LVIS_STATEIMAGEMASK;
            ListView_InsertItem(Hwnd(), &item);
            continue;
        }
        if (LineText(index) != line) ListView_SetItemText(Hwnd(), index, 0, line.data());
        if (ListView_GetItemState(Hwnd(), index, LVIS_STATEIMAGEMASK) != state) {
            ListView_SetItemState(Hwnd(), index, state, LVIS_STATEIMAGEMASK);
        }
    }
    mirroring_ = false;
    FitColumn();
}

LRESULT CheckListPeer::OnNotify(const NMHDR& header) {
    if (header.code != LVN_ITEMCHANGED || mirroring_) return 0;
    const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
    const bool ticked = ((change.uNewState ^ change.uOldState) & LVIS_STATEIMAGEMASK) != 0;
    if ((change.uChanged & LVIF_STATE) != 0 && ticked && change.iItem >= 0 &&
        change.iItem < list_.Count()) {
        list_.SetChecked(change.iItem, LineChecked(change.iItem));
    }
    return 0;
}

void CheckListPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const int index = static_cast<int>(item.itemID);
    HDC dc = item.hDC;
    // The box stands where the list-view looks for clicks on it: just left of the icon place.
    RECT icon{};
    icon.left = LVIR_ICON;
    SendMessageW(Hwnd(), LVM_GETITEMRECT, item.itemID, reinterpret_cast<LPARAM>(&icon));
    RECT box{item.rcItem.left, item.rcItem.top, icon.left, item.rcItem.bottom};
    FillRect(dc, &box, GetSysColorBrush(COLOR_WINDOW));
    ImageList_Draw(boxes_.get(), LineChecked(index) ? 1 : 0, dc, icon.left - boxSize_,
                   item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - boxSize_) / 2,
                   ILD_NORMAL);

    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    RECT label{icon.left, item.rcItem.top, item.rcItem.right, item.rcItem.bottom};
    FillRect(dc, &label, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const auto font = Select(dc, Form().Fonts().Get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring line = LineText(index);
    RECT text = label;
    text.left += 2;
    DrawTextW(dc, line.c_str(), static_cast<int>(line.size()), &text,
              DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    if ((item.itemState & ODS_FOCUS) != 0) DrawFocusRect(dc, &label);
}

std::wstring CheckListPeer::LineText(int index) const {
    wchar_t buffer[1024] = {};
    ListView_GetItemText(Hwnd(), index, 0, buffer, static_cast<int>(std::size(buffer)));
    return buffer;
}

bool CheckListPeer::LineChecked(int index) const {
    return (ListView_GetItemState(Hwnd(), index, LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void CheckListPeer::FitColumn() {
    RECT client;
    GetClientRect(Hwnd(), &client);
    ListView_SetColumnWidth(Hwnd(), 0, client.right);
}

}  // namespace ui::win32
