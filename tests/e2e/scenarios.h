// The driver's scenarios. Each starts the wizard on its own data folder and ends it.
#pragma once

#include <string>

#include "tests/e2e/checks.h"
#include "tests/e2e/screenshots.h"

namespace e2e {

// Window, layout, the pages forward and back and Finish's refusals, on a folder with one agenda.
void WalkScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// The keyboard alone: the tab order of every page, the picker and the preview, the names a
// screen reader reads for their controls, Alt+Down on the folder field, Enter and Escape in the
// picker, the question and the preview; and every modal window owned by the wizard's window,
// which it disables, also when another window is in front.
void KeyboardScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// Three agendas, the second unticked, the third without ADUCBAN: the picker on the old and the
// new code, Finish refused while NET.ACC is held, the preview left with Storno, then carried out
// with Enter, the closing box with the counts, and every table read back; the run folder with
// its backup, manifest and protocol; from page 1 a folder that is no backup refused, then the
// run's backup restored through the browse dialog, every table as before the run; then the same
// run with the backup box unticked, whose boxes speak of no backup.
void FullRunScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// The full run on a data folder of 280 characters, its tables' and backups' paths past MAX_PATH;
// then, with its restore, on the deepest folder whose run folder the browse dialog can list.
void LongPathScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// The same run with our component in its quirk mode, answering as another component might; the
// tables read back are the same.
void QuirkModeScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// 0100 merged into 0800 with our component moving a saved record to its new key's place in the
// index walk at once: the tables come out as when the walk stays fixed, no row left at 0100 and
// the repeated accounts deleted.
void MovingRecordsScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// A mistyped old code changes nothing; the second agenda's ADRESARF held by another program stops
// the preview with nothing written, and, held after the preview was accepted, the pass there.
void LockedTableScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// One agenda of 200,000 firms: first a run killed mid-pass and its backup restored in a wizard
// started anew, every table as before the run; then the bar moves and the window answers while the
// preview and the pass run, a close request meanwhile is refused, and the counts agree; then a
// restore of that run's backup killed while it copies back, and in a wizard started anew the
// tables moved aside restored (as after the run), then the backup (as before the run).
void BigAgendaScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// Page 2 on the data folder that Vazuz A3's configuration names: Czech company names, both
// warnings of Next, and the list following the folder typed. Writes that configuration and
// removes it again, so it runs after the scenarios that need an empty folder field to stay so.
void AgendasScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// The wizard at the screen's resolution: its layout scaled from 96 dpi, the run-in headings, no
// two texts meeting and none cut off on every page, in the picker and in the preview; a picture
// of each, and of the closing box of a run and of its restore's browse dialog, question and
// closing box.
void ScaleScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// The window told that it moved onto a monitor of half as many dots per inch again, and back: its
// layout follows each time.
void DpiChangeScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// Our component not registered: page 2's Next shows the access-check message.
void UnregisteredScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

// The demo: a whole merge of 6100 into 5500 on the data folder that Vazuz A3's configuration
// names, with a picture of every page, the preview and the closing box, and a before/after
// summary of each agenda.
void DemoScenario(Checks& checks, const std::wstring& exe, Screenshots& shots);

}  // namespace e2e
