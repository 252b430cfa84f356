#include "tests/e2e/bank_picker.h"

#include <commctrl.h>

#include "tests/e2e/check_list.h"
#include "tests/e2e/checks.h"
#include "tests/e2e/input.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

// The grid's columns as the list-view holds them: the bank's name, then its code.
constexpr int kNameColumn = 0;
constexpr int kCodeColumn = 1;

HWND Found(const std::optional<Child>& child) { return child ? child->hwnd : nullptr; }

HWND FindGrid(HWND window) {
    for (const Child& child : Descendants(window)) {
        if (ClassIs(child.className, WC_LISTVIEWW)) return child.hwnd;
    }
    return nullptr;
}

}  // namespace

std::string Describe(const std::optional<BankRow>& row) {
    if (!row) return "no row selected";
    std::string text = "\"";
    text += Utf8(row->name);
    text += "\" / \"";
    text += Utf8(row->code);
    text += "\"";
    return text;
}

std::optional<BankPicker> BankPicker::WaitFor(DWORD processId, HANDLE process) {
    std::optional<BankPicker> picker;
    WaitUntil([&] {
        HWND window = FindTopLevel(processId, kPickerTitle);
        if (!window) return false;
        HWND grid = FindGrid(window);
        HWND ok = Found(FindByCaption(window, L"Button", L"OK"));
        HWND storno = Found(FindByCaption(window, L"Button", L"Storno"));
        if (!grid || !ok || !storno) return false;
        picker = BankPicker(grid, ok, storno, process);
        return true;
    });
    return picker;
}

std::optional<BankRow> BankPicker::Selected() const {
    const int row = SelectedLine(grid_);
    if (row < 0) return std::nullopt;
    return BankRow{ListViewCell(grid_, process_, row, kNameColumn),
                   ListViewCell(grid_, process_, row, kCodeColumn)};
}

bool BankPicker::MoveTo(const std::wstring& code) const {
    const int rows = ListCount(grid_);
    int target = -1;
    for (int row = 0; row < rows && target < 0; ++row) {
        if (ListViewCell(grid_, process_, row, kCodeColumn) == code) target = row;
    }
    if (target < 0) return false;
    for (int step = 0; step < rows; ++step) {
        const int current = SelectedLine(grid_);
        if (current == target) return true;
        PressKey(grid_, current < target ? VK_DOWN : VK_UP);
        if (!WaitUntil([&] { return SelectedLine(grid_) != current; })) return false;
    }
    return SelectedLine(grid_) == target;
}

bool WaitForPickerClosed(DWORD processId) {
    return WaitUntil([&] { return FindTopLevel(processId, kPickerTitle) == nullptr; });
}

}  // namespace e2e
