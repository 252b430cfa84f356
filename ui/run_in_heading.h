// A bold heading drawn over the opening blanks of a paragraph reads as the paragraph's first
// words when the text after the blanks starts one blank's width after the heading's end. The
// widths depend on the font and the display scale, so the blanks are counted when the window is
// made or its scale changes.
#pragma once

#include <string>

namespace ui {

// The fewest blanks of blankWidth pixels that reach past a heading of headingWidth pixels by one
// blank. A blank without width (a font that cannot be measured) counts as one pixel.
int RunInBlanks(int headingWidth, int blankWidth);

// The text with its opening blanks, however many, replaced by `count` blanks.
std::string WithOpeningBlanks(const std::string& text, int count);

}  // namespace ui
