#include "ui/win32/metrics.h"

#include "win32/owners.h"

namespace ui::win32 {

using ::win32::ScreenDc;

Scale Scale::OfScreen() {
    ScreenDc screen;
    return Scale(GetDeviceCaps(screen.get(), LOGPIXELSY));
}

void CentreOnScreen(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    SetWindowPos(window, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace ui::win32
