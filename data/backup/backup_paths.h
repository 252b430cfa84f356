// Where an agenda's table files lie in the data folder and in a backup, and the relative paths a
// manifest lists them by.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace backup {

// runFolder + "Agenda." + ext + separator: where a backup keeps that agenda's files.
std::string BackupAgendaFolder(const std::string& runFolder, const std::string& ext);

// "AGENDA." + ext + separator + name: a file's path relative to the data folder.
std::string RelativePath(const std::string& ext, const std::string& name);

struct AgendaFile {
    std::string ext;
    std::string name;
};

// The agenda and file name of a relative path; none unless it has exactly the shape
// RelativePath gives ("AGENDA." in any letter case, then a non-empty extension and file name
// that FileNameSafe leaves as they are, the name neither "." nor "..").
std::optional<AgendaFile> SplitRelativePath(std::string_view relative);

}  // namespace backup
