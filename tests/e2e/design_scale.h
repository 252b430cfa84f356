// The layout is given at 96 dpi; the wizard lays it out at the resolution of its monitor. The
// driver does not scale the layout the way the wizard does: it asks of every edge found that it
// lie within half a pixel of where exact scaling puts it, which is what keeps controls that touch
// at 96 dpi touching and none a pixel short at any scale.
#pragma once

#include <string>

#include "tests/e2e/window_query.h"

namespace e2e {

// The resolution the driver expects the wizard's windows at: the screen's, unless changed.
int LayoutDpi();
void SetLayoutDpi(int dpi);

// A length of the layout at LayoutDpi(), to the nearest pixel.
long Scaled(long value);

// Whether a coordinate found lies within half a pixel of the layout's `at96` scaled exactly.
bool IsScaledEdge(long found, long at96);
// Whether every edge of a place found is so placed against the layout's place at 96 dpi.
bool IsScaledPlace(const Rect& found, const Rect& at96);
// "(8,24) 497x21 at 96 dpi", for messages.
std::string DescribeAt96(const Rect& at96);

}  // namespace e2e
