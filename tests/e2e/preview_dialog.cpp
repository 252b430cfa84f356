#include "tests/e2e/preview_dialog.h"

#include <commctrl.h>

#include "tests/e2e/check_list.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/window_query.h"

namespace e2e {

std::optional<PreviewDialog> PreviewDialog::Find(DWORD processId, HANDLE process) {
    HWND window = FindTopLevel(processId, kPreviewTitle);
    if (!window) return std::nullopt;
    const std::vector<Child> children = Descendants(window);
    HWND grid = nullptr;
    Rect gridPlace;
    for (const Child& child : children) {
        if (ClassIs(child.className, WC_LISTVIEWW)) {
            grid = child.hwnd;
            gridPlace = child.inClient;
        }
    }
    const std::optional<Child> carryOut = FindByCaption(window, L"Button", kCarryOutCaption);
    const std::optional<Child> callOff = FindByCaption(window, L"Button", kCallOffCaption);
    if (!grid || !carryOut || !callOff) return std::nullopt;
    // The labels are told apart by their place: one above the grid, one below it.
    HWND heading = nullptr;
    HWND backup = nullptr;
    for (const Child& child : children) {
        if (!ClassIs(child.className, L"Static")) continue;
        if (child.inClient.top < gridPlace.top) heading = child.hwnd;
        if (child.inClient.top >= gridPlace.top + gridPlace.height) backup = child.hwnd;
    }
    if (!heading || !backup) return std::nullopt;
    return PreviewDialog(window, grid, heading, backup, carryOut->hwnd, callOff->hwnd, process);
}

std::wstring PreviewDialog::Heading() const { return Text(heading_); }

std::wstring PreviewDialog::BackupLine() const { return Text(backup_); }

std::vector<int> PreviewDialog::TitledColumns() const {
    std::vector<int> titled;
    const int columns = ListViewColumnCount(grid_);
    for (int column = 0; column < columns; ++column) {
        if (!ListViewColumnTitle(grid_, process_, column).empty()) titled.push_back(column);
    }
    return titled;
}

std::vector<std::wstring> PreviewDialog::Titles() const {
    std::vector<std::wstring> titles;
    for (int column : TitledColumns()) {
        titles.push_back(ListViewColumnTitle(grid_, process_, column));
    }
    return titles;
}

std::vector<long> PreviewDialog::TitledWidths() const {
    std::vector<long> widths;
    for (int column : TitledColumns()) widths.push_back(ListView_GetColumnWidth(grid_, column));
    return widths;
}

std::vector<bool> PreviewDialog::RightAligned() const {
    std::vector<bool> right;
    for (int column : TitledColumns()) {
        right.push_back(ListViewColumnAlignment(grid_, process_, column) == LVCFMT_RIGHT);
    }
    return right;
}

int PreviewDialog::SelectedRow() const { return SelectedLine(grid_); }

GridRows PreviewDialog::Rows() const {
    const std::vector<int> columns = TitledColumns();
    GridRows rows;
    const int count = ListCount(grid_);
    for (int row = 0; row < count; ++row) {
        std::vector<std::wstring>& cells = rows.emplace_back();
        for (int column : columns) cells.push_back(ListViewCell(grid_, process_, row, column));
    }
    return rows;
}

std::optional<PreviewDialog> WaitForPreview(DWORD processId, HANDLE process, DWORD timeoutMs) {
    std::optional<PreviewDialog> dialog;
    WaitUntil(
        [&] {
            dialog = PreviewDialog::Find(processId, process);
            return dialog.has_value();
        },
        timeoutMs);
    return dialog;
}

bool WaitForPreviewClosed(DWORD processId) {
    return WaitUntil([&] { return FindTopLevel(processId, kPreviewTitle) == nullptr; });
}

}  // namespace e2e
