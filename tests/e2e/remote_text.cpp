#include "tests/e2e/remote_text.h"

namespace e2e {

LRESULT Ask(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    constexpr UINT kTimeoutMs = 2000;
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs,
                             &result)) {
        return -1;
    }
    return static_cast<LRESULT>(result);
}

}  // namespace e2e
