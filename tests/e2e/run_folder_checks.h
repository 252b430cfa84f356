// What a run leaves in its run folder ("<data folder>\Zálohy záměny kódů\<date> <time> <old> za
// <new>\"), read from disk: the folder itself, the backup of the tables, the state in zaloha.ini
// and the deleted accounts in protokol.txt.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/checks.h"
#include "tests/e2e/test_tables.h"

namespace e2e {

inline constexpr wchar_t kBackupsFolder[] = L"Zálohy záměny kódů";
inline constexpr wchar_t kRunCompleted[] = L"dokončeno";
inline constexpr wchar_t kRunUnderWay[] = L"rozpracováno";

// The files of `all` under `folder`, by their paths relative to it.
FolderBytes Within(const FolderBytes& all, const std::filesystem::path& folder);
// Of an agenda folder's files, those of its address book and bank accounts: every file whose name
// before its first dot is ADRESARF or ADUCBAN.
FolderBytes TableFiles(const FolderBytes& agenda);

// A run folder's name: "yyyy-mm-dd hh.mm.ss <old> za <new>", followed by " (2)", " (3)"... when a
// run of the same second took that name.
bool IsRunFolderName(const std::wstring& name, const std::wstring& oldCode,
                     const std::wstring& newCode);
// The data folder's backups folder holds exactly the run folders that the previews named (each
// ending with "\\"), the folders the runs made, each named as IsRunFolderName takes.
void ExpectRunFolders(Checks& checks, const std::filesystem::path& dataFolder,
                      const std::vector<std::filesystem::path>& runFolders,
                      const std::wstring& oldCode, const std::wstring& newCode);
// Each agenda's folder in the run folder holds exactly the agenda's table files as `dataBefore`
// (the data folder's files) had them.
void ExpectBackup(Checks& checks, const std::filesystem::path& runFolder,
                  const FolderBytes& dataBefore, const std::vector<std::wstring>& agendaFolders);
// zaloha.ini, read as Windows-1250, gives the run this state.
void ExpectManifestState(Checks& checks, const std::filesystem::path& runFolder,
                         const std::wstring& state);
// protokol.txt: UTF-8 with a byte-order mark, every line ended by CRLF. Its lines.
std::vector<std::wstring> ReadProtocol(Checks& checks, const std::filesystem::path& runFolder);
// Under the agenda's title ("Agenda <company> (<ext>)") the protocol lists exactly these rows
// ("  kind; partner; account; code") as deleted duplicates; none listed means no such heading.
void ExpectDeletedAccounts(Checks& checks, const std::vector<std::wstring>& protocol,
                           const std::wstring& agendaTitle, const std::vector<std::wstring>& rows);

// A folder a restore moved the present tables into is named so, followed by the restore's date
// and time "yyyy-mm-dd hh.mm.ss", and " (2)", " (3)"... when that name was taken.
inline constexpr wchar_t kAsideFolderStart[] = L"Stav před obnovou ";

// The names of the folders in `runFolder` named as a restore names the folder it moves the
// present tables into.
std::vector<std::wstring> AsideFolders(const std::filesystem::path& runFolder);
// The folder a restore from `runFolder` moved the present tables into: the only one so named
// that is not among `earlier`. Nothing, after a failed check, when there is none.
std::optional<std::filesystem::path> ExpectAsideFolder(
    Checks& checks, const std::filesystem::path& runFolder,
    const std::vector<std::wstring>& earlier = {});
// The date and time "yyyy-mm-dd hh.mm.ss" in a backup folder's name: at its start for a run
// folder, after kAsideFolderStart for a folder a restore moved tables into.
std::wstring DateTimeOf(const std::wstring& backupFolderName);

// No file in the folder is named "*.tmp", as a copy is until it is whole.
void ExpectNoTemporaryFiles(Checks& checks, const std::filesystem::path& folder);

}  // namespace e2e
