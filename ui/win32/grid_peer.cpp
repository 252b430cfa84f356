#include "ui/win32/grid_peer.h"

#include <algorithm>

#include "ui/win32/form_window.h"
#include "win32/owners.h"
#include "win32/wide_text.h"

namespace ui::win32 {

using ::win32::Select;
using ::win32::UniqueBrush;
using ::win32::Wide;

namespace {

// Posted to the list-view after the user's action took the selection away.
constexpr UINT kKeepRowSelected = WM_APP + 1;
constexpr int kIndicatorWidth = 11;
constexpr int kTextMargin = 2;
// The silver of a data grid's cell lines; the list-view's own grid lines are near white and
// drawn over owner-drawn rows.
constexpr COLORREF kLineColor = RGB(192, 192, 192);
constexpr UINT kTextFormat = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

bool HasSelected(UINT state) { return (state & LVIS_SELECTED) != 0; }

}  // namespace

GridPeer::GridPeer(DataGrid& grid, FormWindow& form, ContainerPeer& parent)
    : Peer(grid, form, &parent), grid_(grid), rowHeight_(form.GetScale()(grid.rowHeight)) {
    CreateChild(WC_LISTVIEWW, WS_EX_CLIENTEDGE,
                LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA |
                    LVS_OWNERDRAWFIXED | LVS_NOSORTHEADER);
    ListView_SetExtendedListViewStyleEx(Hwnd(), LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    header_ = ListView_GetHeader(Hwnd());
    // The title row takes its height from the bold font it is drawn in.
    SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(form.Fonts().Get(true)), FALSE);
    AddColumns();
    // A change of the window's position makes the list-view measure its rows again.
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ItemsChanged();
}

bool GridPeer::Focusable() const { return true; }

void GridPeer::ScaleChanged() {
    Peer::ScaleChanged();
    const Scale& scale = Form().GetScale();
    SendMessageW(header_, WM_SETFONT, reinterpret_cast<WPARAM>(Form().Fonts().Get(true)), TRUE);
    rowHeight_ = scale(grid_.rowHeight);
    const int indicator = IndicatorColumn();
    for (int index = 0; index <= indicator; ++index) {
        ListView_SetColumnWidth(
            Hwnd(), index,
            scale(index == indicator ? kIndicatorWidth : grid_.columns[index].width));
    }
    // The list-view measures its rows again when its frame changes.
    SetWindowPos(Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
}

void GridPeer::AddColumns() {
    const Scale& scale = Form().GetScale();
    const int indicator = IndicatorColumn();
    for (int index = 0; index <= indicator; ++index) {
        std::wstring title = index == indicator ? std::wstring() : Wide(grid_.columns[index].title);
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.fmt = IsRight(index) ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.pszText = title.data();
        column.cx = scale(index == indicator ? kIndicatorWidth : grid_.columns[index].width);
        column.iSubItem = index;
        ListView_InsertColumn(Hwnd(), index, &column);
        // The title keeps its text for screen readers; only its look is ours.
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        Header_GetItem(header_, index, &item);
        item.fmt |= HDF_OWNERDRAW;
        Header_SetItem(header_, index, &item);
    }
    // The indicator is the last column, so that a row's name is its first cell's text, and is
    // shown first.
    std::vector<int> order;
    order.push_back(indicator);
    for (int index = 0; index < indicator; ++index) order.push_back(index);
    ListView_SetColumnOrderArray(Hwnd(), static_cast<int>(order.size()), order.data());
}

int GridPeer::RowCount() const { return grid_.source != nullptr ? grid_.source->RowCount() : 0; }

int GridPeer::CurrentRow() const {
    return grid_.source != nullptr ? grid_.source->CurrentRow() : -1;
}

int GridPeer::IndicatorColumn() const { return static_cast<int>(grid_.columns.size()); }

bool GridPeer::IsRight(int column) const {
    return column >= 0 && column < IndicatorColumn() &&
           grid_.columns[column].alignment == Alignment::Right;
}

bool GridPeer::IsTotal(int row) const { return grid_.totalRow && row == RowCount() - 1; }

std::wstring GridPeer::CellText(int row, int column) const {
    if (grid_.source == nullptr || column < 0 || column >= IndicatorColumn()) return {};
    return Wide(grid_.source->Cell(row, grid_.columns[column].field));
}

void GridPeer::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    item.itemHeight = static_cast<UINT>(rowHeight_);
}

void GridPeer::ItemsChanged() {
    mirroring_ = true;
    ListView_SetItemCountEx(Hwnd(), RowCount(), 0);
    mirroring_ = false;
    SelectionChanged();
}

void GridPeer::SelectionChanged() {
    const int row = CurrentRow();
    constexpr UINT kMarks = LVIS_SELECTED | LVIS_FOCUSED;
    mirroring_ = true;
    if (row < 0 || row >= RowCount()) {
        ListView_SetItemState(Hwnd(), -1, 0, kMarks);
    } else if (ListView_GetItemState(Hwnd(), row, kMarks) != kMarks) {
        ListView_SetItemState(Hwnd(), row, kMarks, kMarks);
        ListView_SetSelectionMark(Hwnd(), row);
        ListView_EnsureVisible(Hwnd(), row, FALSE);
    }
    mirroring_ = false;
    // The indicator follows the current row.
    InvalidateRect(Hwnd(), nullptr, FALSE);
}

LRESULT GridPeer::OnNotify(const NMHDR& header) {
    switch (header.code) {
        case LVN_ITEMCHANGED:
            OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
            return 0;
        case LVN_GETDISPINFOW:
            FillDisplayInfo(reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item);
            return 0;
        case LVN_ODFINDITEMW:
            return FindRow(reinterpret_cast<const NMLVFINDITEMW&>(header));
        case NM_DBLCLK:
            if (reinterpret_cast<const NMITEMACTIVATE&>(header).iItem >= 0) grid_.DblClick();
            return 0;
        default:
            return 0;
    }
}

void GridPeer::OnItemChanged(const NMLISTVIEW& change) {
    if (mirroring_ || (change.uChanged & LVIF_STATE) == 0) return;
    if (HasSelected(change.uNewState) && !HasSelected(change.uOldState) && change.iItem >= 0) {
        grid_.SelectRow(change.iItem);
    } else if (!HasSelected(change.uNewState) && HasSelected(change.uOldState)) {
        PostMessageW(Hwnd(), kKeepRowSelected, 0, 0);
    }
}

void GridPeer::KeepRowSelected() {
    if (ListView_GetSelectedCount(Hwnd()) == 0) SelectionChanged();
}

void GridPeer::FillDisplayInfo(LVITEMW& item) const {
    if ((item.mask & LVIF_TEXT) == 0 || item.pszText == nullptr || item.cchTextMax <= 0) return;
    const std::wstring text = CellText(item.iItem, item.iSubItem);
    const size_t length = std::min(text.size(), static_cast<size_t>(item.cchTextMax - 1));
    std::copy_n(text.begin(), length, item.pszText);
    item.pszText[length] = L'\0';
}

// Typing a row's first letters moves to it, as in any list: the name of a row is its first cell.
int GridPeer::FindRow(const NMLVFINDITEMW& find) const {
    const LVFINDINFOW& wanted = find.lvfi;
    const int count = RowCount();
    if ((wanted.flags & (LVFI_STRING | LVFI_PARTIAL)) == 0 || wanted.psz == nullptr || count == 0 ||
        IndicatorColumn() == 0) {
        return -1;
    }
    const std::wstring_view key(wanted.psz);
    const bool partial = (wanted.flags & LVFI_PARTIAL) != 0;
    const int start = find.iStart >= 0 && find.iStart < count ? find.iStart : 0;
    const int span = (wanted.flags & LVFI_WRAP) != 0 ? count : count - start;
    for (int step = 0; step < span; ++step) {
        const int row = (start + step) % count;
        std::wstring name = CellText(row, 0);
        if (partial && name.size() > key.size()) name.resize(key.size());
        if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, name.data(),
                           static_cast<int>(name.size()), key.data(),
                           static_cast<int>(key.size())) == CSTR_EQUAL) {
            return row;
        }
    }
    return -1;
}

void GridPeer::OnDrawItem(const DRAWITEMSTRUCT& item) {
    const int row = static_cast<int>(item.itemID);
    HDC dc = item.hDC;
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    const auto font = Select(dc, Form().Fonts().Get(IsTotal(row)));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int margin = Form().GetScale()(kTextMargin);
    UniqueBrush lines(CreateSolidBrush(kLineColor));
    RECT cells{item.rcItem.right, item.rcItem.top, item.rcItem.left, item.rcItem.bottom};
    for (int column = 0; column <= IndicatorColumn(); ++column) {
        const RECT span = ColumnSpan(column);
        RECT cell{span.left, item.rcItem.top, span.right, item.rcItem.bottom};
        if (column == IndicatorColumn()) {
            DrawIndicator(dc, cell, row == CurrentRow());
            continue;
        }
        cells.left = std::min(cells.left, cell.left);
        cells.right = std::max(cells.right, cell.right);
        // A line at the right and at the bottom of every cell, as a grid draws them.
        RECT right{cell.right - 1, cell.top, cell.right, cell.bottom};
        RECT bottom{cell.left, cell.bottom - 1, cell.right, cell.bottom};
        FillRect(dc, &right, lines.get());
        FillRect(dc, &bottom, lines.get());
        cell.right -= 1;
        cell.bottom -= 1;
        FillRect(dc, &cell, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        const std::wstring text = CellText(row, column);
        RECT area{cell.left + margin, cell.top, cell.right - margin, cell.bottom};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
                  kTextFormat | (IsRight(column) ? DT_RIGHT : DT_LEFT));
    }
    // The total stands apart from the rows it sums up.
    if (IsTotal(row) && cells.left < cells.right) {
        RECT line{cells.left, item.rcItem.top, cells.right, item.rcItem.top + 1};
        FillRect(dc, &line, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    if ((item.itemState & ODS_FOCUS) != 0 && cells.left < cells.right) {
        cells.bottom -= 1;
        DrawFocusRect(dc, &cells);
    }
}

// Where a column lies across the list-view's client area, horizontal scrolling included.
RECT GridPeer::ColumnSpan(int column) const {
    RECT rect{};
    Header_GetItemRect(header_, column, &rect);
    MapWindowPoints(header_, Hwnd(), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

void GridPeer::DrawIndicator(HDC dc, const RECT& cell, bool current) const {
    RECT face = cell;
    DrawEdge(dc, &face, BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_ADJUST);
    if (!current) return;
    // A black triangle pointing right, as data grids mark their current row.
    const int half = Form().GetScale()(4);
    const int middleX = (face.left + face.right) / 2;
    const int middleY = (face.top + face.bottom) / 2;
    const POINT corners[] = {{middleX - half / 2, middleY - half},
                             {middleX - half / 2, middleY + half},
                             {middleX + half / 2 + 1, middleY}};
    const auto brush = Select(dc, GetStockObject(BLACK_BRUSH));
    const auto pen = Select(dc, GetStockObject(BLACK_PEN));
    Polygon(dc, corners, static_cast<int>(std::size(corners)));
}

void GridPeer::DrawTitle(const DRAWITEMSTRUCT& item) const {
    HDC dc = item.hDC;
    RECT cell = item.rcItem;
    DrawEdge(dc, &cell, BDR_RAISEDINNER, BF_RECT | BF_MIDDLE | BF_ADJUST);
    const int column = static_cast<int>(item.itemID);
    if (column < 0 || column >= IndicatorColumn()) return;
    const std::wstring title = Wide(grid_.columns[column].title);
    const auto font = Select(dc, Form().Fonts().Get(true));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const int margin = Form().GetScale()(kTextMargin);
    cell.left += margin;
    cell.right -= margin;
    DrawTextW(dc, title.c_str(), static_cast<int>(title.size()), &cell,
              kTextFormat | (IsRight(column) ? DT_RIGHT : DT_LEFT));
}

// The indicator keeps its width: only the grid's own columns are resized by the user.
bool GridPeer::OnTitleNotify(const NMHDR& header) const {
    if (header.hwndFrom != header_) return false;
    switch (header.code) {
        case HDN_BEGINTRACKW:
        case HDN_BEGINTRACKA:
        case HDN_DIVIDERDBLCLICKW:
        case HDN_DIVIDERDBLCLICKA:
            return reinterpret_cast<const NMHEADERW&>(header).iItem == IndicatorColumn();
        default:
            return false;
    }
}

LRESULT GridPeer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case kKeepRowSelected:
            KeepRowSelected();
            return 0;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (item.hwndItem != header_) break;
            DrawTitle(item);
            return TRUE;
        }
        case WM_NOTIFY:
            if (OnTitleNotify(*reinterpret_cast<const NMHDR*>(lParam))) return TRUE;
            break;
        default:
            break;
    }
    return Peer::HandleMessage(message, wParam, lParam);
}

}  // namespace ui::win32
