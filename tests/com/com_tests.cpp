// Checks the COM client against our component as Wine's regsvr32 registered it.
// Usage: com_tests registered
//        com_tests quirks       (with BFTABLE_QUIRKS=1 in the environment)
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
                 "usage: com_tests registered | quirks | unregistered <BFTableComponent.dll>\n");
    return 2;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    using namespace comtest;
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode != L"registered" && mode != L"quirks" && !(mode == L"unregistered" && argc > 2)) {
        return Usage();
    }

    const win32::ComInit com;
    if (FAILED(com.Result())) {
        std::printf("FAIL CoInitializeEx: %08lX\n", static_cast<unsigned long>(com.Result()));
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
    } else if (mode == L"quirks") {
        checks.Group("quirk answers", [&] { CheckQuirkAnswers(checks, folder); });
        checks.Group("error information refused", [&] { CheckErrorInfoSupport(checks, false); });
        checks.Group("component errors", [&] { CheckComponentErrors(checks, folder); });
    } else {
        checks.Group("unregistered component", [&] { CheckUnregistered(checks, folder, argv[2]); });
    }
    return checks.Finish();
}
