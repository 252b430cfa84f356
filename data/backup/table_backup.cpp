#include "data/backup/table_backup.h"

#include <utility>

#include "data/backup/backup_paths.h"
#include "data/backup/sha256.h"
#include "data/file_system.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;

struct PlannedCopy {
    std::string ext;
    std::string name;
};

std::string NotEnoughSpace(std::uint64_t needed, std::uint64_t free) {
    // The need is rounded up and the free space down, so that a box never shows a need that the
    // free space seems to cover.
    std::string message = text::Cz("Na disku není dost místa pro zálohu (potřeba ");
    message += std::to_string((needed + kMegabyte - 1) / kMegabyte);
    message += text::Cz(" MB, volno ");
    message += std::to_string(free / kMegabyte);
    message += text::Cz(" MB). Záměna nebyla provedena.");
    return message;
}

}  // namespace

std::string BackupFailureText(const FileError& error) {
    std::string message = text::Cz("Zálohu se nepodařilo vytvořit: ");
    message += error.Path();
    message += ": ";
    message += error.SystemText();
    message += text::Cz(". Záměna nebyla provedena.");
    return message;
}

bool IsAgendaTableFile(std::string_view fileName) {
    const std::string_view stem = fileName.substr(0, fileName.find('.'));
    return text::AnsiSameText(stem, "ADRESARF") || text::AnsiSameText(stem, "ADUCBAN");
}

BackedUpFile CopyVerified(FileStore& files, const std::string& from, const std::string& to) {
    // The times are taken before the read, which may change the time of last access.
    const FileTimes times = files.Times(from);
    const std::string bytes = files.ReadAll(from);
    BackedUpFile copied;
    copied.size = bytes.size();
    copied.sha256 = Sha256Hex(bytes);

    std::string temporary = to;
    temporary += ".tmp";
    try {
        files.WriteAll(temporary, bytes);
        if (Sha256Hex(files.ReadAll(temporary)) != copied.sha256) {
            throw FileError(temporary, text::Cz("kopie se liší od originálu"));
        }
        files.SetTimes(temporary, times);
        files.Rename(temporary, to);
    } catch (const FileError&) {
        files.RemoveFileIfPossible(temporary);
        throw;
    }
    return copied;
}

std::vector<BackedUpFile> BackUpTables(FileStore& files, const std::string& dataPath,
                                       const std::string& runFolder,
                                       const std::vector<std::string>& exts) {
    std::vector<PlannedCopy> planned;
    std::vector<BackedUpFile> copied;
    try {
        std::uint64_t total = 0;
        for (const std::string& ext : exts) {
            const std::string folder = AgendaFolder(dataPath, ext);
            for (std::string& name : files.FileNames(folder)) {
                if (!IsAgendaTableFile(name)) continue;
                total += files.FileSize(folder + name);
                planned.push_back(PlannedCopy{ext, std::move(name)});
            }
        }
        const std::uint64_t free = files.FreeSpace(runFolder);
        if (free < total) throw BackupError(NotEnoughSpace(total, free));

        for (const PlannedCopy& copy : planned) {
            const std::string target = BackupAgendaFolder(runFolder, copy.ext);
            files.CreateFolders(target);
            BackedUpFile file = CopyVerified(files, AgendaFolder(dataPath, copy.ext) + copy.name,
                                             target + copy.name);
            file.relative = RelativePath(copy.ext, copy.name);
            copied.push_back(std::move(file));
        }
    } catch (const FileError& error) {
        throw BackupError(BackupFailureText(error));
    }
    return copied;
}

}  // namespace backup
