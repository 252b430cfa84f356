// The main window's layout, given at 96 dpi and scaled to the layout's resolution: every
// control's class, place, size and fixed caption.
#pragma once

#include "tests/e2e/checks.h"
#include "tests/e2e/wizard_window.h"

namespace e2e {

// The window itself: title, client size, frame, centred on the screen.
void CheckWindowFrame(Checks& checks, const WizardWindow& window);
// The areas and every control of every page (hidden pages included).
void CheckLayout(Checks& checks, const WizardWindow& window);

}  // namespace e2e
