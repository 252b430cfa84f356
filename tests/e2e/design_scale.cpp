#include "tests/e2e/design_scale.h"

#include "win32/owners.h"

namespace e2e {
namespace {

int ScreenDpi() { return GetDeviceCaps(win32::GetWindowDc().get(), LOGPIXELSY); }

int& CurrentDpi() {
    static int dpi = ScreenDpi();
    return dpi;
}

}  // namespace

int LayoutDpi() { return CurrentDpi(); }

void SetLayoutDpi(int dpi) { CurrentDpi() = dpi; }

long Scaled(long value) { return MulDiv(value, LayoutDpi(), 96); }

Rect Scaled(const Rect& rect) {
    const long left = Scaled(rect.left);
    const long top = Scaled(rect.top);
    return {left, top, Scaled(rect.left + rect.width) - left, Scaled(rect.top + rect.height) - top};
}

}  // namespace e2e
