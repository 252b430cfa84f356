#include "data/backup/restore_run.h"

#include <exception>
#include <new>

#include "data/file_system.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

std::string WithoutSeparator(std::string folder) {
    while (!folder.empty() && folder.back() == data::kPathSeparator) folder.pop_back();
    return folder;
}

// Why a step failed, whatever it threw.
std::string FailureText() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return text::Cz("nedostatek paměti");
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

bool BelongsToDataFolder(const CheckedBackup& backup, const std::string& dataPath) {
    const std::string open = WithoutSeparator(dataPath);
    return !open.empty() && text::AnsiSameText(WithoutSeparator(backup.dataPath), open) &&
           text::AnsiSameText(WithoutSeparator(backup.manifest.dataPath), open);
}

std::string PlanAsideFolder(FileStore& files, const std::string& runFolder, const DateTime& when) {
    return FirstFreeFolder(files, WithoutSeparator(AsideFolder(runFolder, when)));
}

namespace {

RestoreReport Restore(FileStore& files, const CheckedBackup& backup, const DateTime& when) {
    RestoreReport report;
    report.dateTime = FormatDateTime(when);
    // The aside folder is a backup of its own: it lists only the agendas whose files it holds.
    Manifest aside = backup.manifest;
    aside.dateTime = FormatDateTime(when);
    aside.dataPath = backup.dataPath;
    aside.state = RunState::Completed;
    aside.agendas.clear();
    aside.files.clear();
    for (const ManifestAgenda& agenda : backup.manifest.agendas) {
        report.notRestored.push_back(agenda.ext);
    }
    try {
        const std::string folder = PlanAsideFolder(files, backup.runFolder, when);
        files.CreateFolders(WithoutSeparator(folder));
        report.asideFolder = folder;
        WriteManifest(files, folder, aside);
    } catch (...) {
        report.error = FailureText();
        return report;
    }
    for (const ManifestAgenda& agenda : backup.manifest.agendas) {
        try {
            RestoreAgenda(files, backup, agenda.ext, report.asideFolder, aside);
        } catch (...) {
            report.error = FailureText();
            return report;
        }
        report.restored.push_back(agenda.ext);
        report.notRestored.erase(report.notRestored.begin());
    }
    report.completed = true;
    return report;
}

}  // namespace

RestoreReport RestoreBackup(FileStore& files, const CheckedBackup& backup, const DateTime& when,
                            RestoreEvents& events) {
    RestoreReport report = Restore(files, backup, when);
    if (report.completed) {
        events.RestoreCompleted(report);
    } else {
        events.RestoreFailed(report);
    }
    return report;
}

}  // namespace backup
