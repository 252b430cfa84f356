// The bold headings that run into their paragraphs: "Upozornění:" on page 1 and "Vlastní číslo
// účtu se nemění." on page 3 lie over their paragraph's opening blanks.
#pragma once

#include "tests/e2e/checks.h"
#include "tests/e2e/wizard_window.h"

namespace e2e {

// The paragraph shares the heading's top left corner, and its text starts one blank's width
// after the heading's end, measured in the window's font, bold for the heading.
void CheckRunInHeadings(Checks& checks, const WizardWindow& window);

}  // namespace e2e
