#include <gtest/gtest.h>

#include "ui/run_in_heading.h"

namespace {

// Widths as the window's fonts measure them: "Upozornění:" and "Vlastní číslo účtu se nemění." in
// bold, and one blank of the regular font, at 96, 120, 144 and 192 dpi. Each count is worked out by
// hand: 22 blanks of 3 pixels end at 66, past 62 + 3; 21 would end at 63, short of it.
struct RunInCase {
    const char* font;
    int headingWidth;
    int blankWidth;
    int blanks;
};

TEST(RunInHeadingTest, ParagraphStartsOneBlankAfterTheHeading) {
    const RunInCase cases[] = {
        {"MS Sans Serif 8 pt, 96 dpi, Upozornění:", 62, 3, 22},
        {"MS Sans Serif 8 pt, 96 dpi, Vlastní číslo…", 164, 3, 56},
        {"Tahoma 8 pt, 120 dpi, Upozornění:", 80, 4, 21},
        {"Tahoma 8 pt, 144 dpi, Vlastní číslo…", 238, 4, 61},
        {"Segoe UI 9 pt, 144 dpi, Upozornění:", 91, 5, 20},
        {"Segoe UI 9 pt, 192 dpi, Vlastní číslo…", 322, 6, 55},
        {"heading an exact number of blanks wide", 60, 3, 21},
        {"blank wider than the heading", 5, 8, 2},
        {"no heading", 0, 3, 1},
        {"blank the font cannot measure", 10, 0, 11},
    };
    for (const RunInCase& c : cases) {
        EXPECT_EQ(ui::RunInBlanks(c.headingWidth, c.blankWidth), c.blanks) << c.font;
    }
}

TEST(RunInHeadingTest, OpeningBlanksAreReplacedAndTheRestKept) {
    struct Case {
        std::string text;
        int count;
        std::string expected;
    } cases[] = {
        {std::string(24, ' ') + "změny se zapisují", 3, "   změny se zapisují"},
        {"  a  b ", 5, "     a  b "},
        {"text", 2, "  text"},
        {"    ", 2, "  "},
        {"", 0, ""},
        {"   x", 0, "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui::WithOpeningBlanks(c.text, c.count), c.expected) << '"' << c.text << '"';
    }
}

}  // namespace
