// Text measured as the program draws it: in the window's font, "MS Sans Serif" 8 pt with the
// Central European character set, regular, bold or underlined, at the layout's resolution. The
// program's own font handles mean nothing in another process, so the driver makes the same font.
#pragma once

#include <string>

#include "tests/e2e/window_query.h"

namespace e2e {

enum class FontStyle { Regular, Bold, Underlined };

// The width of a one-line text and the font's line height.
Rect TextExtent(const std::wstring& text, FontStyle style);

// The block a text fills when wrapped at words within the width, as a label draws it.
Rect WrappedExtent(const std::wstring& text, long width, FontStyle style);

// The style the layout gives a label of this caption: the banner's title and the two run-in
// headings are bold; underlining changes no width.
FontStyle LabelStyle(const std::wstring& caption);

}  // namespace e2e
