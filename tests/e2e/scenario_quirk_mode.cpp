// The full run once more with our component answering as another component keeping the same
// contract might (its quirk mode: padded texts, numbers with decimals, -1 for "a record follows",
// deleted records counted, no ISupportErrorInfo). The preview and closing box show the same
// counts and the tables read back are those of the normal run; the first preview is left with
// Escape here.
#include "tests/e2e/environment.h"
#include "tests/e2e/full_run.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

void QuirkModeScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("quirk mode: switched on for the wizard");
    // The component reads it as it loads into the wizard's process, which inherits it from here.
    const ScopedVariable quirks(L"BFTABLE_QUIRKS", L"1");
    if (!checks.Expect(quirks.Set(), "BFTABLE_QUIRKS=1 set")) return;
    RunFullMerge(checks, exe, shots, "quirk mode", kDataFolder, DeliveredTexts::Padded,
                 CallOff::EscapeKey, AfterRun::Quit);
}

}  // namespace e2e
