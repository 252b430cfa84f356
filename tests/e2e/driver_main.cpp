// The end-to-end driver: starts the wizard and works it as a person would, scenario after
// scenario, then reads the tables back.
// Usage: e2e_driver PROGRAM.exe OUTPUT-FOLDER [--unregistered | --demo | --scale]
//   (no option)     the scenarios that need our component registered
//   --unregistered  the one that needs it not registered
//   --demo          a whole merge on the data folder that Vazuz A3's configuration names
//   --scale         the windows at the screen's resolution, whatever it is
// Screenshots are saved in the output folder, numbered in the order they are taken.
#include <cstdio>
#include <string>

#include "tests/e2e/checks.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/screenshots.h"

int wmain(int argc, wchar_t** argv) {
    using namespace e2e;
    const std::wstring mode = argc == 4 ? argv[3] : L"";
    if (argc < 3 || argc > 4 ||
        (!mode.empty() && mode != L"--unregistered" && mode != L"--demo" && mode != L"--scale")) {
        std::fprintf(stderr,
                     "usage: e2e_driver PROGRAM.exe OUTPUT-FOLDER [--unregistered | --demo | "
                     "--scale]\n");
        return 2;
    }
    const std::wstring exe = argv[1];
    Checks checks;
    Screenshots shots(argv[2]);
    if (mode == L"--unregistered") {
        UnregisteredScenario(checks, exe, shots);
    } else if (mode == L"--demo") {
        DemoScenario(checks, exe, shots);
    } else if (mode == L"--scale") {
        ScaleScenario(checks, exe, shots);
    } else {
        WalkScenario(checks, exe, shots);
        ScaleScenario(checks, exe, shots);
        DpiChangeScenario(checks, exe, shots);
        KeyboardScenario(checks, exe, shots);
        FullRunScenario(checks, exe, shots);
        QuirkModeScenario(checks, exe, shots);
        LockedTableScenario(checks, exe, shots);
        BigAgendaScenario(checks, exe, shots);
        AgendasScenario(checks, exe, shots);
    }
    return checks.Finish();
}
