/*
 * Runs the basic walk on a freshly made data folder holding one agenda. It checks the window frame
 * and layout before WalkWizard takes the session through the pages.
 */
#include <filesystem>
#include <system_error>

#include "tests/e2e/data_folder.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/layout.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

void WalkScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("start");
    std::error_code error;
    // Clears any earlier run's folder without throwing when none exists.
    std::filesystem::remove_all(kDataFolder, error);
    if (!checks.Expect(MakeDataFolder(kDataFolder, kAgendaFolder, kCompanyName),
                       "the data folder " + Utf8(kDataFolder) + " is made")) {
        return;
    }
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard) return;
    checks.Step("window");
    CheckWindowFrame(checks, wizard->window());
    checks.Step("layout");
    CheckLayout(checks, wizard->window());
    WalkWizard(wizard->session());
}

}  // namespace e2e
