#include "data/backup/table_backup.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/backup/backup_paths.h"
#include "data/data_folder.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

constexpr std::uint64_t kMegabyte = 1024 * 1024;

constexpr std::string_view kAddressBook = "ADRESARF.DAT";
constexpr std::string_view kBankAccounts = "ADUCBAN.DAT";

struct PlannedCopy {
    std::string ext;
    std::string name;
};

bool Holds(const std::vector<std::string>& names, std::string_view table) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return text::AnsiSameText(name, table); });
}

// What a backup has made so far, for an undo. Room is kept ahead, so that recording what was made
// cannot fail.
struct Made {
    std::vector<std::string> folders;
    std::vector<std::string> copies;

    void Undo(FileStore& files) const {
        for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
            files.RemoveFileIfPossible(*copy);
        }
        for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
            files.RemoveEmptyFolderIfPossible(*folder);
        }
    }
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

[[noreturn]] void MissingTable(const std::string& ext, std::string_view table) {
    std::string message = text::Cz("Záloha agendy AGENDA.");
    message += ext;
    message += text::Cz(" neobsahuje tabulku ");
    message += table;
    message += text::Cz(". Záměna nebyla provedena.");
    throw BackupError(message);
}

// The backup's own proof, read from the disk: each agenda's copies hold its address book, and
// its bank accounts when its folder has them.
void CheckEveryTableIsThere(FileStore& files, const std::string& runFolder,
                            const std::vector<std::string>& exts,
                            const std::vector<PlannedCopy>& planned) {
    for (const std::string& ext : exts) {
        const std::vector<std::string> copies = files.FileNames(BackupAgendaFolder(runFolder, ext));
        if (!Holds(copies, kAddressBook)) MissingTable(ext, kAddressBook);
        const bool hasBankAccounts =
            std::any_of(planned.begin(), planned.end(), [&](const PlannedCopy& copy) {
                return copy.ext == ext && text::AnsiSameText(copy.name, kBankAccounts);
            });
        if (hasBankAccounts && !Holds(copies, kBankAccounts)) MissingTable(ext, kBankAccounts);
    }
}

std::vector<BackedUpFile> BackUp(FileStore& files, const std::string& dataPath,
                                 const std::string& runFolder, const std::vector<std::string>& exts,
                                 Made& made) {
    std::vector<PlannedCopy> planned;
    std::uint64_t total = 0;
    for (const std::string& ext : exts) {
        const std::string folder = data::AgendaFolder(dataPath, ext);
        for (std::string& name : files.FileNames(folder)) {
            if (!IsAgendaTableFile(name)) continue;
            total += files.FileSize(folder + name);
            planned.push_back(PlannedCopy{ext, std::move(name)});
        }
    }
    const std::uint64_t free = files.FreeSpace(runFolder);
    if (free < total) throw BackupError(NotEnoughSpace(total, free));

    made.folders.reserve(exts.size());
    made.copies.reserve(planned.size());
    for (const std::string& ext : exts) {
        std::string target = BackupAgendaFolder(runFolder, ext);
        if (files.FolderExists(target)) continue;
        // Listed before it is made: removing a folder that never came to be does no harm.
        made.folders.push_back(std::move(target));
        files.CreateFolders(made.folders.back());
    }

    std::vector<BackedUpFile> copied;
    copied.reserve(planned.size());
    for (const PlannedCopy& copy : planned) {
        std::string target = BackupAgendaFolder(runFolder, copy.ext) + copy.name;
        std::string relative = RelativePath(copy.ext, copy.name);
        BackedUpFile file =
            CopyVerified(files, data::AgendaFolder(dataPath, copy.ext) + copy.name, target);
        made.copies.push_back(std::move(target));
        file.relative = std::move(relative);
        copied.push_back(std::move(file));
    }
    CheckEveryTableIsThere(files, runFolder, exts, planned);
    return copied;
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

std::vector<BackedUpFile> BackUpTables(FileStore& files, const std::string& dataPath,
                                       const std::string& runFolder,
                                       const std::vector<std::string>& exts) {
    Made made;
    try {
        return BackUp(files, dataPath, runFolder, exts, made);
    } catch (const FileError& error) {
        made.Undo(files);
        throw BackupError(BackupFailureText(error));
    } catch (...) {
        made.Undo(files);
        throw;
    }
}

}  // namespace backup
