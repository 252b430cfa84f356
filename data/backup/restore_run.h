// A restore after the user agreed to it: every agenda of a checked backup put back in turn into
// the open data folder, the present tables moved into an aside folder of their own whose manifest
// always lists what it holds, and a report of what was done. The window shows the report.
#pragma once

#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "data/backup/restore.h"
#include "data/backup/run_folder.h"

namespace backup {

// Whether the checked backup belongs to the data folder open in the wizard (ending with the
// separator): its run folder lies in that folder's "Zálohy záměny kódů", and its manifest was
// made for that folder. Full paths, compared without regard to letter case.
bool BelongsToDataFolder(const CheckedBackup& backup, const std::string& dataPath);

// The aside folder of a restore started at `when`: runFolder + "Stav před obnovou " +
// FormatDateTime(when), or with " (2)", " (3)" … when that name is taken; ending with the
// separator. FileError when the system cannot tell whether a name is taken.
std::string PlanAsideFolder(FileStore& files, const std::string& runFolder, const DateTime& when);

struct RestoreReport {
    bool completed = false;
    // FormatDateTime of the restore's start.
    std::string dateTime;
    // Where the tables were before the restore, ending with the separator; empty when the
    // restore failed before it made the folder.
    std::string asideFolder;
    // Extensions of the agendas put back, and of those left as they were.
    std::vector<std::string> restored;
    std::vector<std::string> notRestored;
    // Why it failed (Windows-1250).
    std::string error;
};

// What the window hears of a restore when it ends.
class RestoreEvents {
  public:
    virtual ~RestoreEvents() = default;
    virtual void RestoreCompleted(const RestoreReport& report) = 0;
    virtual void RestoreFailed(const RestoreReport& report) = 0;
};

// Restores every agenda of `backup` in the order of its manifest into its own data folder (which
// BelongsToDataFolder has approved). The aside folder's manifest is written before the first
// move and after each, so that it lists what the folder holds also after a kill. An agenda that
// fails, on any exception, is put back as it was, and the restore stops there. The report goes to
// `events` as well.
RestoreReport RestoreBackup(FileStore& files, const CheckedBackup& backup, const DateTime& when,
                            RestoreEvents& events);

}  // namespace backup
