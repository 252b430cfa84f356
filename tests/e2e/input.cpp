#include "tests/e2e/input.h"

namespace e2e {

void PostClick(HWND button) { PostMessageW(button, BM_CLICK, 0, 0); }

bool SetText(HWND edit, const std::wstring& text) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                               SMTO_ABORTIFHUNG, 5000, &result) != 0 &&
           result != FALSE;
}

void TypeText(HWND edit, const std::wstring& text) {
    for (wchar_t c : text) PostMessageW(edit, WM_CHAR, c, 1);
}

void PressKey(HWND hwnd, WPARAM virtualKey) {
    const UINT scan = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC) & 0xFF;
    // Repeat count 1 and the scan code; the release also carries the previous-state and
    // transition bits.
    PostMessageW(hwnd, WM_KEYDOWN, virtualKey, static_cast<LPARAM>(1u | (scan << 16)));
    PostMessageW(hwnd, WM_KEYUP, virtualKey, static_cast<LPARAM>(0xC0000001u | (scan << 16)));
}

}  // namespace e2e
