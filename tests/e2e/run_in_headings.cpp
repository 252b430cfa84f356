/*
 * Checks each run-in heading in kRunIns on the wizard window. The heading is found by its caption,
 * and the paragraph by its text after the leading blanks. The check then asks that both share a
 * top left corner. It also asks that the paragraph's leading blanks be the fewest that carry its
 * text past the heading's bold width plus one regular blank.
 */
#include "tests/e2e/run_in_headings.h"

#include "tests/e2e/window_font.h"

namespace e2e {
namespace {

// Pairs a heading's caption with how its paragraph's text begins once its leading blanks are
// skipped, and the page area to search for both.
struct RunIn {
    Area area;
    const wchar_t* heading;
    const wchar_t* paragraphStart;
};

constexpr RunIn kRunIns[] = {
    {Area::Page1, L"Upozornění:", L"změny se zapisují přímo do tabulek"},
    {Area::Page3, L"Vlastní číslo účtu se nemění.", L"Utilita rovněž nemění žádné jiné"},
};

long Width(const std::wstring& text, FontStyle style) { return TextExtent(text, style).width; }

// Returns the first Static under the area whose text, after its leading blanks, begins with
// paragraphStart, or nullptr. The npos test keeps compare from being given a start past the text's
// end when the text is all blanks.
HWND ParagraphOf(const WizardWindow& window, const RunIn& runIn) {
    for (const Child& child : Descendants(window.AreaWindow(runIn.area))) {
        const size_t body = child.text.find_first_not_of(L' ');
        if (ClassIs(child.className, L"Static") && body != std::wstring::npos &&
            child.text.compare(body, std::wcslen(runIn.paragraphStart), runIn.paragraphStart) ==
                0) {
            return child.hwnd;
        }
    }
    return nullptr;
}

}  // namespace

void CheckRunInHeadings(Checks& checks, const WizardWindow& window) {
    for (const RunIn& runIn : kRunIns) {
        const std::string name = Utf8(runIn.heading);
        HWND heading = window.ByCaption(L"Static", runIn.heading);
        HWND paragraph = ParagraphOf(window, runIn);
        if (!checks.Expect(heading != nullptr && paragraph != nullptr,
                           name + ": the heading and its paragraph are found")) {
            // Skips the measurements, which would otherwise read rectangles and texts of null
            // handles.
            continue;
        }
        checks.Expect(
            RectIn(heading, window.Main()).left == RectIn(paragraph, window.Main()).left &&
                RectIn(heading, window.Main()).top == RectIn(paragraph, window.Main()).top,
            name + ": the heading lies on its paragraph's top left corner");
        const std::wstring text = Text(paragraph);
        const size_t blanks = text.find_first_not_of(L' ');
        const long headingWidth = Width(Text(heading), FontStyle::Bold);
        const long blank = Width(L" ", FontStyle::Regular);
        const long start = Width(text.substr(0, blanks), FontStyle::Regular);
        const long fewer = blanks > 0 ? Width(text.substr(0, blanks - 1), FontStyle::Regular) : 0;
        // Say the heading is 60 px wide and a blank is 4 px, so 64 px is needed: 16 blanks give 64
        // and 15 give 60, so this passes, while 17 blanks would fail the second test.
        checks.Expect(start >= headingWidth + blank && fewer < headingWidth + blank,
                      name + ": the paragraph's text starts at " + std::to_string(start) +
                          " px after " + std::to_string(blanks) + " blanks of " +
                          std::to_string(blank) + " px; the heading ends at " +
                          std::to_string(headingWidth) + " px");
    }
}

}  // namespace e2e
