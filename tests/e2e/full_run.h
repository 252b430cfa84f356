// The whole pass over three agendas as a bookkeeper runs it: 6100 (Equa bank) merged into 5500
// (Raiffeisenbank), the old code typed with blanks around it, the new one picked, Finish refused
// while NET.ACC is held, the preview called off, then carried out, the closing box with the
// counts, every table read back, and the run folder with the backup, manifest and protocol.
#pragma once

#include <string>

#include "tests/e2e/checks.h"
#include "tests/e2e/screenshots.h"

namespace e2e {

// How the component delivers the texts of table fields: as stored, or padded with blanks to the
// field's length. The picker shows the banks' names as delivered, and picking fills in the bank
// name so; the tables come out the same either way.
enum class DeliveredTexts { AsStored, Padded };

// How the first preview is called off: its "Storno" button clicked, or Escape pressed.
enum class CallOff { StornoButton, EscapeKey };

// After the run and its checks: Konec; or first a restore of the run's backup from page 1; or
// after that restore the same run once more with the backup box unticked.
enum class AfterRun { Quit, Restore, RestoreThenRunWithoutBackup };

// `name` ("full run") begins the name of every step and picture; the data folder is made anew.
void RunFullMerge(Checks& checks, const std::wstring& exe, Screenshots& shots,
                  const std::string& name, const std::wstring& dataFolder, DeliveredTexts texts,
                  CallOff callOff, AfterRun afterRun);

}  // namespace e2e
