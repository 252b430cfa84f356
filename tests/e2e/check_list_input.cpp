#include "tests/e2e/check_list_input.h"

#include <commctrl.h>

#include <optional>

#include "tests/support/win32/test_owners.h"

namespace e2e {

namespace {

// One part of a line in the list-view's client area (LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL). The
// rectangle is filled in the program's memory, where the list-view lives.
std::optional<RECT> LinePart(HWND list, HANDLE process, int index, LONG part) {
    test_support::RemoteBuffer remote(process, sizeof(RECT));
    if (!remote.get()) return std::nullopt;
    RECT rect{part, 0, 0, 0};
    SIZE_T moved = 0;
    DWORD_PTR result = 0;
    if (!WriteProcessMemory(process, remote.get(), &rect, sizeof rect, &moved) ||
        !SendMessageTimeoutW(list, LVM_GETITEMRECT, static_cast<WPARAM>(index),
                             reinterpret_cast<LPARAM>(remote.get()), SMTO_ABORTIFHUNG, 2000,
                             &result) ||
        result == FALSE || !ReadProcessMemory(process, remote.get(), &rect, sizeof rect, &moved)) {
        return std::nullopt;
    }
    return rect;
}

void Click(HWND list, long x, long y) {
    const LPARAM at = MAKELPARAM(x, y);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(list, WM_LBUTTONUP, 0, at);
}

}  // namespace

bool ClickBox(HWND list, HANDLE process, int index) {
    // The box fills the line's start up to the icon place.
    const std::optional<RECT> line = LinePart(list, process, index, LVIR_BOUNDS);
    const std::optional<RECT> icon = LinePart(list, process, index, LVIR_ICON);
    if (!line || !icon || icon->left <= line->left) return false;
    Click(list, (line->left + icon->left) / 2, (line->top + line->bottom) / 2);
    return true;
}

bool ClickLine(HWND list, HANDLE process, int index) {
    const std::optional<RECT> label = LinePart(list, process, index, LVIR_LABEL);
    if (!label || label->right - label->left < 4) return false;
    Click(list, label->left + 2, (label->top + label->bottom) / 2);
    return true;
}

}  // namespace e2e
