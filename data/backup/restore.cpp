#include "data/backup/restore.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/backup/backup_paths.h"
#include "data/backup/file_digest.h"
#include "data/backup/table_backup.h"
#include "data/data_folder.h"
#include "data/file_system.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

constexpr char kSeparator = data::kPathSeparator;

// The folder that holds the nearest folder named BackupsFolderName() above `folder`, with the
// separator; so a folder put aside by a restore inside a run folder finds the data folder too.
std::optional<std::string> DataPathAbove(std::string folder) {
    while (!folder.empty() && folder.back() == kSeparator) folder.pop_back();
    for (size_t end = folder.rfind(kSeparator); end != std::string::npos && end > 0;
         end = folder.rfind(kSeparator, end - 1)) {
        const size_t start = folder.rfind(kSeparator, end - 1);
        const size_t nameStart = start == std::string::npos ? 0 : start + 1;
        if (start != std::string::npos &&
            text::AnsiSameText(folder.substr(nameStart, end - nameStart), BackupsFolderName())) {
            return folder.substr(0, nameStart);
        }
    }
    return {};
}

[[noreturn]] void Refuse(std::string_view before, const std::string& subject,
                         std::string_view after = {}) {
    std::string reason = text::Cz(before);
    reason += subject;
    reason += text::Cz(after);
    throw InvalidBackup(reason);
}

[[noreturn]] void Unreadable(const BackedUpFile& file, const FileError& error) {
    std::string reading = file.relative;
    reading += text::Cz(" nelze přečíst: ");
    reading += error.SystemText();
    Refuse("soubor ", reading);
}

std::string PathInBackup(const std::string& runFolder, const BackedUpFile& file) {
    const AgendaFile parts = *SplitRelativePath(file.relative);
    return BackupAgendaFolder(runFolder, parts.ext) + parts.name;
}

void CheckFilePresent(FileStore& files, const std::string& runFolder, const BackedUpFile& file) {
    const std::string path = PathInBackup(runFolder, file);
    try {
        if (!files.FileExists(path)) Refuse("chybí soubor ", file.relative);
        if (files.FileSize(path) != file.size)
            Refuse("soubor ", file.relative, " má jinou velikost");
    } catch (const FileError& error) {
        Unreadable(file, error);
    }
}

void CheckFileDigest(FileStore& files, const std::string& runFolder, const BackedUpFile& file) {
    try {
        if (DigestOf(files, PathInBackup(runFolder, file)).sha256 != file.sha256) {
            Refuse("soubor ", file.relative, " se liší od zálohovaného");
        }
    } catch (const FileError& error) {
        Unreadable(file, error);
    }
}

bool SameAgenda(const std::string& ext, const BackedUpFile& file) {
    return text::AnsiSameText(SplitRelativePath(file.relative)->ext, ext);
}

}  // namespace

CheckedBackup CheckBackupLayout(FileStore& files, const std::string& folder) {
    CheckedBackup backup;
    backup.runFolder = data::WithTrailingSeparator(folder);
    backup.manifest = ReadManifest(files, backup.runFolder);
    const std::optional<std::string> dataPath = DataPathAbove(backup.runFolder);
    if (!dataPath) Refuse("složka neleží ve složce ", BackupsFolderName());
    backup.dataPath = *dataPath;

    // A run made without a backup has a manifest too, but restoring it would only move the
    // tables away.
    const Manifest& manifest = backup.manifest;
    if (manifest.files.empty()) Refuse("záloha neobsahuje žádnou tabulku", {});
    for (const ManifestAgenda& agenda : manifest.agendas) {
        const auto ofAgenda = [&](const BackedUpFile& file) {
            return SameAgenda(agenda.ext, file);
        };
        if (std::none_of(manifest.files.begin(), manifest.files.end(), ofAgenda)) {
            Refuse("záloha neobsahuje tabulky agendy ", agenda.ext);
        }
    }
    for (const BackedUpFile& file : manifest.files) {
        CheckFilePresent(files, backup.runFolder, file);
    }
    return backup;
}

CheckedBackup CheckBackup(FileStore& files, const std::string& folder) {
    CheckedBackup backup = CheckBackupLayout(files, folder);
    for (const BackedUpFile& file : backup.manifest.files) {
        CheckFileDigest(files, backup.runFolder, file);
    }
    return backup;
}

namespace {

// Puts an agenda back as it was before a restore that failed part-way: the copies already made
// go (the backup holds them), the files moved aside come back. A step that fails here leaves its
// file where it is, listed in the aside manifest, so that nothing is lost.
void UndoRestore(FileStore& files, const std::string& agendaFolder,
                 const std::string& asideAgendaFolder, const std::vector<std::string>& copied,
                 const std::vector<std::string>& moved, const std::string& ext,
                 const std::string& asideFolder, Manifest& aside) {
    for (const std::string& name : copied) files.RemoveFileIfPossible(agendaFolder + name);
    for (auto name = moved.rbegin(); name != moved.rend(); ++name) {
        try {
            files.Rename(asideAgendaFolder + *name, agendaFolder + *name);
        } catch (const FileError&) {
            continue;
        }
        const std::string relative = RelativePath(ext, *name);
        std::erase_if(aside.files,
                      [&](const BackedUpFile& file) { return file.relative == relative; });
    }
    std::erase_if(aside.agendas, [&](const ManifestAgenda& agenda) {
        return text::AnsiSameText(agenda.ext, ext) &&
               std::none_of(aside.files.begin(), aside.files.end(),
                            [&](const BackedUpFile& file) { return SameAgenda(ext, file); });
    });
    try {
        WriteManifest(files, asideFolder, aside);
    } catch (const FileError&) {
        // The failure that started the undo is the one the user is told of.
    }
}

}  // namespace

void RestoreAgenda(FileStore& files, const CheckedBackup& backup, const std::string& ext,
                   const std::string& asideFolder, Manifest& aside) {
    const std::string agendaFolder = data::AgendaFolder(backup.dataPath, ext);
    const std::string asideAgendaFolder = BackupAgendaFolder(asideFolder, ext);
    std::vector<std::string> moved;
    std::vector<std::string> copied;
    try {
        // The manifest is rewritten after every move, so that whatever has been moved is listed
        // even when a later step fails.
        for (const std::string& name : files.FileNames(agendaFolder)) {
            if (!IsAgendaTableFile(name)) continue;
            const std::string from = agendaFolder + name;
            FileDigest digest = DigestOf(files, from);
            files.CreateFolders(asideAgendaFolder);
            files.Rename(from, asideAgendaFolder + name);
            moved.push_back(name);
            const auto sameExt = [&](const ManifestAgenda& agenda) {
                return text::AnsiSameText(agenda.ext, ext);
            };
            if (std::none_of(aside.agendas.begin(), aside.agendas.end(), sameExt)) {
                const auto& listed = backup.manifest.agendas;
                const auto named = std::find_if(listed.begin(), listed.end(), sameExt);
                aside.agendas.push_back(
                    ManifestAgenda{ext, named == listed.end() ? "" : named->name});
            }
            aside.files.push_back(
                BackedUpFile{RelativePath(ext, name), digest.size, std::move(digest.sha256)});
            WriteManifest(files, asideFolder, aside);
        }

        const std::string backupAgendaFolder = BackupAgendaFolder(backup.runFolder, ext);
        for (const BackedUpFile& file : backup.manifest.files) {
            if (!SameAgenda(ext, file)) continue;
            const std::string name = SplitRelativePath(file.relative)->name;
            const std::string source = backupAgendaFolder + name;
            const std::string digest = CopyVerified(files, source, agendaFolder + name).sha256;
            copied.push_back(name);
            if (digest != file.sha256) {
                throw FileError(source, text::Cz("soubor se liší od zálohovaného"));
            }
        }
    } catch (...) {
        UndoRestore(files, agendaFolder, asideAgendaFolder, copied, moved, ext, asideFolder, aside);
        throw;
    }
}

std::string AsideFolder(const std::string& runFolder, const DateTime& when) {
    std::string folder = runFolder;
    folder += text::Cz("Stav před obnovou ");
    folder += FormatDateTime(when);
    folder += kSeparator;
    return folder;
}

}  // namespace backup
