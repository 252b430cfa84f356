// The end-to-end driver: starts the wizard and works it as a person would, scenario after
// scenario, then reads the tables back.
// Usage: e2e_driver PROGRAM.exe OUTPUT-FOLDER [--unregistered | --demo | --scale | --only=NAME]
//   (no option)     the scenarios that need our component registered
//   --unregistered  the one that needs it not registered
//   --demo          a whole merge on the data folder that Vazuz A3's configuration names
//   --scale         the windows at the screen's resolution, whatever it is
//   --only=NAME     one of the scenarios that need our component registered, by its name below
// Screenshots are saved in the output folder, numbered in the order they are taken.
#include <cstdio>
#include <string>

#include "tests/e2e/checks.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/screenshots.h"

namespace {

using Scenario = void (*)(e2e::Checks&, const std::wstring&, e2e::Screenshots&);

struct NamedScenario {
    const wchar_t* name;
    Scenario run;
};

// In the order they run; the agendas scenario writes Vazuz A3's configuration, so it comes last.
constexpr NamedScenario kRegistered[] = {
    {L"walk", e2e::WalkScenario},
    {L"scale", e2e::ScaleScenario},
    {L"dpi-change", e2e::DpiChangeScenario},
    {L"keyboard", e2e::KeyboardScenario},
    {L"full-run", e2e::FullRunScenario},
    {L"quirk-mode", e2e::QuirkModeScenario},
    {L"moving-records", e2e::MovingRecordsScenario},
    {L"long-path", e2e::LongPathScenario},
    {L"locked-table", e2e::LockedTableScenario},
    {L"big-agenda", e2e::BigAgendaScenario},
    {L"agendas", e2e::AgendasScenario},
};

constexpr wchar_t kOnly[] = L"--only=";

int Usage() {
    std::fprintf(stderr,
                 "usage: e2e_driver PROGRAM.exe OUTPUT-FOLDER [--unregistered | --demo | --scale "
                 "| --only=NAME]\nNAME:");
    for (const NamedScenario& scenario : kRegistered) std::fprintf(stderr, " %ls", scenario.name);
    std::fprintf(stderr, "\n");
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using namespace e2e;
    if (argc < 3 || argc > 4) return Usage();
    const std::wstring mode = argc == 4 ? argv[3] : L"";
    const std::wstring only = mode.starts_with(kOnly) ? mode.substr(std::size(kOnly) - 1) : L"";
    const std::wstring exe = argv[1];
    Checks checks;
    Screenshots shots(argv[2]);
    if (mode == L"--unregistered") {
        UnregisteredScenario(checks, exe, shots);
    } else if (mode == L"--demo") {
        DemoScenario(checks, exe, shots);
    } else if (mode == L"--scale") {
        ScaleScenario(checks, exe, shots);
    } else if (mode.empty() || !only.empty()) {
        bool ran = false;
        for (const NamedScenario& scenario : kRegistered) {
            if (!only.empty() && only != scenario.name) continue;
            scenario.run(checks, exe, shots);
            ran = true;
        }
        if (!ran) return Usage();
    } else {
        return Usage();
    }
    return checks.Finish();
}
