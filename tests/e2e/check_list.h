// Reading and working the program's lists from outside: the check list (a list-view with check
// boxes, or a list box) and the grids of the picker and the preview (list-views).
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ListLine {
    std::wstring text;
    // Known for a list-view's check boxes; a list box does not tell.
    std::optional<bool> ticked;
};

int ListCount(HWND list);
// A list-view's texts live in the program's process: they are read through a buffer allocated
// there, which is why the driver is built for the same target as the program.
std::vector<ListLine> ReadList(HWND list, HANDLE process);

// Ticks or unticks a list-view's line as a click on its box does: the program hears of it by
// the list-view's change notification. False when the list-view refused.
bool SetTicked(HWND list, HANDLE process, int index, bool ticked);
// A list-view's selected line; -1 when none is.
int SelectedLine(HWND list);
// The text of one column of a list-view's line.
std::wstring ListViewCell(HWND list, HANDLE process, int index, int column);
// A report list-view's columns, in the order they were added, and the title of one.
int ListViewColumnCount(HWND list);
std::wstring ListViewColumnTitle(HWND list, HANDLE process, int column);
// The column's alignment as the list-view tells it (LVCFMT_LEFT, LVCFMT_RIGHT, ...); -1 when it
// cannot be read.
int ListViewColumnAlignment(HWND list, HANDLE process, int column);

}  // namespace e2e
