// Page 1's "Obnovit ze zálohy…" worked as a person works it: the folder-browse dialog, the
// question, the closing box.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/wizard_session.h"

namespace e2e {

// What the question says of an agenda whose AGENDA.INI is gone.
inline constexpr wchar_t kCompanyUnknown[] = L"???";

// An agenda of a backup as the restore's question names it.
struct RestoredAgenda {
    std::wstring ext;       // "001"
    std::wstring inBackup;  // the company the backup's manifest names
    std::wstring now;       // the company its AGENDA.INI names now, or kCompanyUnknown
};

// A backup to restore: the data folder as typed into page 2's folder field (no "\\" at its
// end), the backup's folder in its backups folder (a run folder, or a folder a restore moved
// tables into; ending with "\\"), and its agendas in the order of its manifest.
struct RestoreChoice {
    std::filesystem::path dataFolder;
    std::filesystem::path backupFolder;
    std::vector<RestoredAgenda> agendas;
};

// Back to page 1 with "< Předchozí", page by page, and its picture.
bool BackToPage1(Session& session, const std::wstring& shotName);

// The browse dialog opens with the data folder's backups folder selected; that folder, taken as
// it is, is refused with a warning, and the wizard stays on page 1. `shotPrefix` begins the
// pictures' names.
void ExpectRestoreRefused(Session& session, const std::filesystem::path& dataFolder,
                          const std::wstring& shotPrefix);

// The browse dialog opens with the backups folder selected; the backup's folder is selected in
// its tree and taken; the question names the data folder, the backup's date and its agendas and
// is answered with "&Ano". False when it did not get so far. The restore then runs.
bool StartRestore(Session& session, const RestoreChoice& choice, const std::wstring& shotPrefix);

// StartRestore, then the closing box naming the data folder and the folder the present tables
// were moved into, which is returned; no .tmp file is left in the agendas' folders. Nothing
// when the restore did not get to its end.
std::optional<std::filesystem::path> RestoreFrom(Session& session, const RestoreChoice& choice,
                                                 const std::wstring& shotPrefix);

// The same choice and answer while Vazuz A3 holds NET.ACC: the restore is refused with the
// warning Finish gives, and the wizard stays on page 1.
void ExpectRestoreRefusedWhileVazuzRuns(Session& session, const RestoreChoice& choice,
                                        const std::wstring& shotPrefix);

}  // namespace e2e
