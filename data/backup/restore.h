// Putting a run folder's backup back: checked first, the present files moved aside (nothing is
// deleted), the backed-up ones copied back.
#pragma once

#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "data/backup/manifest.h"
#include "data/backup/run_folder.h"

namespace backup {

struct CheckedBackup {
    // The folder chosen, ending with the separator.
    std::string runFolder;
    // The folder that holds "Zálohy záměny kódů" above the run folder, ending with the separator.
    std::string dataPath;
    Manifest manifest;
};

// Checks the shape of the backup in `folder` without reading the copies: a manifest that reads, a
// "Zálohy záměny kódů" folder above it, at least one file, files for every agenda it lists, and
// every file it lists there (in "Agenda.<Ext>\") with its size. What a run checks right after
// writing its manifest, its copies having been verified as they were made. InvalidBackup with
// the reason otherwise.
CheckedBackup CheckBackupLayout(FileStore& files, const std::string& folder);

// CheckBackupLayout, and every file's SHA-256 as the manifest lists it: whether `folder` is a
// backup that can be restored.
CheckedBackup CheckBackup(FileStore& files, const std::string& folder);

// Restores one agenda of a checked backup: every present file of the agenda folder that
// IsAgendaTableFile takes (also ones the backup does not hold) moves into
// asideFolder + "Agenda." + ext, then each backed-up file is copied back with CopyVerified. The
// aside folder gets a manifest of what was moved there, so that it can be restored in turn.
// FileError when a step fails; on any failure the agenda is put back as it was before, as far as
// the system lets it (what cannot be moved back stays aside, listed), and the error goes on.
void RestoreAgenda(FileStore& files, const CheckedBackup& backup, const std::string& ext,
                   const std::string& asideFolder, Manifest& aside);

// runFolder + "Stav před obnovou " + FormatDateTime(when) + separator.
std::string AsideFolder(const std::string& runFolder, const DateTime& when);

}  // namespace backup
