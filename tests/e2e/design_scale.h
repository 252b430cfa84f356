// The layout is given at 96 dpi; the wizard lays it out at the resolution of its monitor, each
// edge scaled by itself. The driver expects the same of it at the resolution it is told of.
#pragma once

#include "tests/e2e/window_query.h"

namespace e2e {

// The resolution the driver expects the wizard's windows at: the screen's, unless changed.
int LayoutDpi();
void SetLayoutDpi(int dpi);

// A length of the layout at LayoutDpi().
long Scaled(long value);
// A place of the layout at LayoutDpi(): its edges scaled one by one.
Rect Scaled(const Rect& rect);

}  // namespace e2e
