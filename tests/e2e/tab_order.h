// The tab orders the layouts give, with the name a screen reader reads for each stop: the main
// window's pages, the bank picker and the preview. Disabled controls are no stops.
#pragma once

#include <vector>

#include "tests/e2e/accessible_names.h"
#include "tests/e2e/wizard_window.h"

namespace e2e {

// The stops of the main window on page 1, 2 or 3, in the state the walk meets it: "< Předchozí"
// disabled on page 1, everything enabled on pages 2 and 3. The two links are stops too.
std::vector<NamedControl> MainWindowStops(const WizardWindow& window, int page);

// The picker's grid, OK (when enabled) and Storno.
std::vector<NamedControl> PickerStops(HWND picker);

// The preview's grid, named by the heading above it, "Provést záměnu" and "Storno".
std::vector<NamedControl> PreviewStops(HWND preview, const std::wstring& heading);

}  // namespace e2e
