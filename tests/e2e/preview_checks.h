// What a scenario expects of the preview: its heading, titles and rows, and a layout in which
// every control is whole and the grid shows every row.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/preview_dialog.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wizard_session.h"

namespace e2e {

// One agenda's row as the preview counts it.
struct PreviewRow {
    std::wstring agenda;  // company name and " (" + extension + ")"
    long firms = 0;
    long accounts = 0;
    long duplicates = 0;
    long skipped = 0;
};

// The grid the rows give: theirs, then "Celkem" with their sums; a column of skipped rows only
// when some agenda has any.
GridRows ExpectedGrid(const std::vector<PreviewRow>& agendas);

// Waits for the preview and checks it: the heading names the codes as compared, the titles, the
// rows, the backup line, worded for a run with or without a backup, names a run folder in the data
// folder's "Zálohy záměny kódů" named for the codes, "Provést záměnu" is the default button, the
// wizard's window is disabled under it, and the layout fits. Takes its picture when a name is
// given. Nothing, after a failed check, when it does not come up.
std::optional<PreviewDialog> ExpectPreview(Session& session, const std::wstring& dataFolder,
                                           const std::wstring& oldCode, const std::wstring& newCode,
                                           const std::vector<PreviewRow>& agendas,
                                           const std::wstring& shotName,
                                           DWORD timeoutMs = kStateTimeoutMs,
                                           Backup backup = Backup::Made);

// Presses a key where the preview's focus is, as a person at the keyboard does: Enter for the
// default button, Escape for the cancel one. False when the focus is not in the preview.
bool PressKeyAtFocus(const PreviewDialog& dialog, WPARAM virtualKey);

}  // namespace e2e
