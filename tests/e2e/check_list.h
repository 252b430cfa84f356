// Reading the program's check list (a list-view with check boxes, or a list box) from outside.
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

}  // namespace e2e
