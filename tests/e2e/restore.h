// Page 1's "Obnovit ze zálohy…" worked as a person works it: the folder-browse dialog, the
// question, the closing box.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/e2e/wizard_session.h"

namespace e2e {

// Back to page 1 with "< Předchozí", page by page, and its picture.
bool BackToPage1(Session& session, const std::wstring& shotName);

// The browse dialog opens at the data folder's backups folder; that folder, taken as it is, is
// refused with a warning, and the wizard stays on page 1. `shotPrefix` begins the pictures' names.
void ExpectRestoreRefused(Session& session, const std::wstring& shotPrefix);

// The browse dialog opens at the backups folder; the run folder is selected in its tree and
// taken; the question names the agendas ("company (ext)") and the backup's date and is answered
// with "&Ano"; the closing box is read. False when the restore did not get to its end.
bool RestoreFrom(Session& session, const std::filesystem::path& runFolder,
                 const std::vector<std::wstring>& agendas, const std::wstring& shotPrefix);

// The same choice and answer while Vazuz A3 holds NET.ACC: the restore is refused with the
// warning Finish gives, and the wizard stays on page 1.
void ExpectRestoreRefusedWhileVazuzRuns(Session& session, const std::filesystem::path& runFolder,
                                        const std::vector<std::wstring>& agendas,
                                        const std::wstring& shotPrefix);

}  // namespace e2e
