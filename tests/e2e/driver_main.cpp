// The end-to-end driver: starts the wizard, checks its window and walks it as a person would.
// Usage: e2e_driver PROGRAM.exe OUTPUT-FOLDER   (screenshots are saved in the output folder)
#include <cstdio>

#include "tests/e2e/checks.h"
#include "tests/e2e/data_folder.h"
#include "tests/e2e/layout.h"
#include "tests/e2e/program.h"
#include "tests/e2e/screenshots.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wizard_walk.h"
#include "tests/e2e/wizard_window.h"

int wmain(int argc, wchar_t** argv) {
    using namespace e2e;
    if (argc != 3) {
        std::fprintf(stderr, "usage: e2e_driver PROGRAM.exe OUTPUT-FOLDER\n");
        return 2;
    }
    Checks checks;
    checks.Step("start");
    if (!checks.Expect(MakeDataFolder(kDataFolder, kAgendaFolder, kCompanyName),
                       "the data folder " + Utf8(kDataFolder) + " is made")) {
        return checks.Finish();
    }
    std::optional<Program> program = Program::Start(argv[1]);
    if (!checks.Expect(program.has_value(), "the program " + Utf8(argv[1]) + " starts")) {
        return checks.Finish();
    }
    Screenshots shots(argv[2], program->Id());
    HWND main = nullptr;
    if (!checks.Expect(WaitUntil(
                           [&] {
                               main = FindTopLevel(program->Id(), kWizardTitle);
                               return main != nullptr;
                           },
                           kStartTimeoutMs),
                       "a window titled \"" + Utf8(kWizardTitle) + "\" appears")) {
        shots.Take(checks, L"no-window");
        return checks.Finish();
    }
    const WizardWindow window(main);

    checks.Step("window");
    CheckWindowFrame(checks, window);
    checks.Step("layout");
    CheckLayout(checks, window);
    WalkWizard(checks, *program, window, shots);
    return checks.Finish();
}
