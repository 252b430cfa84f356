// Checks the COM client against our component as Wine's regsvr32 registered it.
// Usage: com_tests registered
//        com_tests quirks           (with BFTABLE_QUIRKS=1 in the environment)
//        com_tests quirks moving    (with BFTABLE_QUIRKS naming both, "1,moving")
//        com_tests moving           (with BFTABLE_QUIRKS=moving)
//        com_tests refused          (with BFTABLE_QUIRKS naming a quirk that does not exist)
//        com_tests unregistered <path of BFTableComponent.dll>
// The exit code is 0 when every check passed.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/com/checks.h"
#include "tests/com/com_checks.h"
#include "tests/com/sample_tables.h"
#include "win32/owners.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: com_tests registered | quirks [moving] | moving | refused | unregistered "
                 "<BFTableComponent.dll>\n");
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using namespace comtest;
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    const std::wstring extra = argc > 2 ? argv[2] : L"";
    const bool alone = argc == 2 && (mode == L"registered" || mode == L"quirks" ||
                                     mode == L"moving" || mode == L"refused");
    const bool quirksMoving = argc == 3 && mode == L"quirks" && extra == L"moving";
    if (!alone && !quirksMoving && !(mode == L"unregistered" && argc > 2)) return Usage();

    const win32::ComInit com = win32::InitializeCom();
    if (FAILED(com.get())) {
        std::printf("FAIL CoInitializeEx: %08lX\n", static_cast<unsigned long>(com.get()));
        return 1;
    }
    Checks checks;
    const TempFolder folder;
    if (mode == L"registered") {
        checks.Group("interface layout", [&] { CheckInterfaceLayout(checks); });
        checks.Group("open, walk and read", [&] { CheckWalkAndRead(checks, folder); });
        checks.Group("write and save", [&] { CheckWriteAndSave(checks, folder); });
        checks.Group("index and delete", [&] { CheckIndexAndDelete(checks, folder); });
        checks.Group("component errors", [&] { CheckComponentErrors(checks, folder); });
        checks.Group("open without a path", [&] { CheckOpenWithoutPath(checks, folder); });
        checks.Group("late-bound calls", [&] { CheckLateBound(checks, folder); });
        checks.Group("running object", [&] { CheckRunningObject(checks, folder); });
        checks.Group("system messages", [&] { CheckSystemMessages(checks); });
        checks.Group("error information", [&] { CheckErrorInformation(checks); });
        checks.Group("error information offered", [&] { CheckErrorInfoSupport(checks, true); });
        checks.Group("Windows text functions", [&] { CheckWindowsText(checks); });
        checks.Group("saved record keeps its place",
                     [&] { CheckSavedKeyWalk(checks, folder, false); });
    } else if (mode == L"quirks") {
        checks.Group("quirk answers", [&] { CheckQuirkAnswers(checks, folder); });
        checks.Group("error information refused", [&] { CheckErrorInfoSupport(checks, false); });
        checks.Group("component errors", [&] { CheckComponentErrors(checks, folder); });
        checks.Group(quirksMoving ? "saved record moves" : "saved record keeps its place",
                     [&] { CheckSavedKeyWalk(checks, folder, quirksMoving); });
    } else if (mode == L"moving") {
        // Moving records alone leave every other answer as without quirks.
        checks.Group("saved record moves", [&] { CheckSavedKeyWalk(checks, folder, true); });
        checks.Group("open, walk and read", [&] { CheckWalkAndRead(checks, folder); });
        checks.Group("index and delete", [&] { CheckIndexAndDelete(checks, folder); });
        checks.Group("error information offered", [&] { CheckErrorInfoSupport(checks, true); });
    } else if (mode == L"refused") {
        checks.Group("unknown quirk refused", [&] { CheckUnknownQuirkRefused(checks, folder); });
    } else {
        checks.Group("unregistered component", [&] { CheckUnregistered(checks, folder, argv[2]); });
    }
    return checks.Finish();
}
