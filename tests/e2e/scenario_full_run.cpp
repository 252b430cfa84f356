#include "tests/e2e/full_run.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

void FullRunScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    RunFullMerge(checks, exe, shots, "full run", kDataFolder, DeliveredTexts::AsStored,
                 CallOff::StornoButton, AfterRun::RestoreThenRunWithoutBackup);
}

}  // namespace e2e
