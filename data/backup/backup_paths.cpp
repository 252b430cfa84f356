#include "data/backup/backup_paths.h"

#include "data/backup/run_folder.h"
#include "data/file_system.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

constexpr std::string_view kAgendaPrefix = "AGENDA.";

std::string Joined(const std::string& folder, std::string_view prefix, const std::string& ext) {
    std::string path = folder;
    path += prefix;
    path += ext;
    path += data::kPathSeparator;
    return path;
}

}  // namespace

std::string BackupAgendaFolder(const std::string& runFolder, const std::string& ext) {
    return Joined(runFolder, "Agenda.", ext);
}

std::string RelativePath(const std::string& ext, const std::string& name) {
    std::string path = Joined({}, kAgendaPrefix, ext);
    path += name;
    return path;
}

std::optional<AgendaFile> SplitRelativePath(std::string_view relative) {
    const size_t separator = relative.find(data::kPathSeparator);
    if (separator == std::string_view::npos || separator <= kAgendaPrefix.size()) return {};
    if (!text::AnsiSameText(relative.substr(0, kAgendaPrefix.size()), kAgendaPrefix)) return {};
    AgendaFile file;
    file.ext = relative.substr(kAgendaPrefix.size(), separator - kAgendaPrefix.size());
    file.name = relative.substr(separator + 1);
    // Either part must be one plain name: no separator of either system, no drive, no "..".
    const bool plain = !file.name.empty() && file.name != "." && file.name != ".." &&
                       FileNameSafe(file.ext) == file.ext && FileNameSafe(file.name) == file.name;
    if (!plain) return {};
    return file;
}

}  // namespace backup
