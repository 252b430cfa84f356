// Where a run keeps its backup, protocol and manifest, the folder
// "<data folder>Zálohy záměny kódů\<yyyy-mm-dd hh.mm.ss> <old code> za <new code>\".
#pragma once

#include <string>
#include <string_view>

#include "data/backup/file_store.h"

namespace backup {

struct DateTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// "2026-12-13 04.30.15"
std::string FormatDateTime(const DateTime& when);

// "Zálohy záměny kódů" in Windows-1250: the folder of the data folder that holds the run folders.
std::string BackupsFolderName();

// Characters a file name cannot hold (\ / : * ? " < > | and control characters) become "_".
std::string FileNameSafe(std::string_view text);

// The path of the run folder of a run started at `when`, without a trailing separator and
// without the " (2)" that a second run in the same second gets. The name never ends in a dot or a
// blank, which Windows would drop: such a last character becomes "_".
std::string RunFolderBase(const std::string& dataPath, const DateTime& when,
                          const std::string& oldCode, const std::string& newCode);

// The first of `base`, `base` + " (2)", " (3)" … that names nothing in the file system, ending
// with the separator. FileError when the system cannot tell whether a name is taken.
std::string FirstFreeFolder(FileStore& files, const std::string& base);

// The folder a run started at `when` will make, ending with the separator: the base, or for a
// second run in the same second the base with " (2)", a third " (3)" and so on. `dataPath` ends
// with the separator. FileError when the system cannot tell whether a name is taken.
std::string PlanRunFolder(FileStore& files, const std::string& dataPath, const DateTime& when,
                          const std::string& oldCode, const std::string& newCode);

// Makes the folder that PlanRunFolder named. FileError when it cannot be made, or when something
// of that name exists by now: a run writes only into a folder of its own.
void CreateRunFolder(FileStore& files, const std::string& runFolder);

}  // namespace backup
