// Text measured as the program draws it: in the window's font, "MS Sans Serif" 8 pt with the
// Central European character set, regular, bold or underlined, at the layout's resolution.
#pragma once

#include <string>

#include "tests/e2e/window_query.h"

namespace e2e {

enum class FontStyle { Regular, Bold, Underlined };

// The width of a one-line text and the font's line height.
Rect TextExtent(const std::wstring& text, FontStyle style);

}  // namespace e2e
