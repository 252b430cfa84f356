// The data grid: a virtual report list-view over the grid's source. Rows and titles are
// owner-drawn so that they look as a data grid does (bold titles on grey, rows of the given
// height, a row indicator, the current row highlighted also without focus, figures right-aligned,
// a total row in bold below a line); rows, columns, their alignment, selection and keyboard stay
// the list-view's own, readable by screen readers and UI automation.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/win32/peer.h"

namespace ui::win32 {

class GridPeer : public Peer {
  public:
    GridPeer(DataGrid& grid, FormWindow& form, ContainerPeer& parent);

    LRESULT OnNotify(const NMHDR& header) override;
    void OnDrawItem(const DRAWITEMSTRUCT& item) override;
    void OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    bool Focusable() const override;
    void ItemsChanged() override;
    void SelectionChanged() override;
    void ScaleChanged() override;

  protected:
    // The list-view's own messages: its title row's drawing and resizing, and the selection kept.
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

  private:
    void AddColumns();
    int RowCount() const;
    int CurrentRow() const;
    // The list-view's column of the row indicator: after the grid's columns, shown first.
    int IndicatorColumn() const;
    std::wstring CellText(int row, int column) const;
    RECT ColumnSpan(int column) const;
    bool IsRight(int column) const;
    bool IsTotal(int row) const;

    void OnItemChanged(const NMLISTVIEW& change);
    void FillDisplayInfo(LVITEMW& item) const;
    int FindRow(const NMLVFINDITEMW& find) const;
    // Selects the current row again when the user's action left no row selected.
    void KeepRowSelected();
    bool OnTitleNotify(const NMHDR& header) const;
    void DrawTitle(const DRAWITEMSTRUCT& item) const;
    void DrawIndicator(HDC dc, const RECT& cell, bool current) const;

    DataGrid& grid_;
    HWND header_ = nullptr;
    int rowHeight_;
    // Set while the source's rows and current row are written into the list-view.
    bool mirroring_ = false;
};

}  // namespace ui::win32
