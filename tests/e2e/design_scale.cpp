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

// |found - at96 * dpi / 96| <= 1/2, in whole numbers: |found * 192 - at96 * dpi * 2| <= 96.
bool IsScaledEdge(long found, long at96) {
    const long long gap = 192LL * found - 2LL * at96 * LayoutDpi();
    return gap >= -96 && gap <= 96;
}

bool IsScaledPlace(const Rect& found, const Rect& at96) {
    return IsScaledEdge(found.left, at96.left) && IsScaledEdge(found.top, at96.top) &&
           IsScaledEdge(found.left + found.width, at96.left + at96.width) &&
           IsScaledEdge(found.top + found.height, at96.top + at96.height);
}

std::string DescribeAt96(const Rect& at96) { return Describe(at96) + " at 96 dpi"; }

}  // namespace e2e
