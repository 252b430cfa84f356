#include "data/backup/run_folder.h"

#include <cstdio>

#include "data/file_system.h"
#include "text/ansi_text.h"

namespace backup {

std::string FormatDateTime(const DateTime& when) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d.%02d.%02d", when.year, when.month,
                  when.day, when.hour, when.minute, when.second);
    return buffer;
}

std::string BackupsFolderName() { return text::Cz("Zálohy záměny kódů"); }

std::string FileNameSafe(std::string_view text) {
    std::string safe(text);
    for (char& c : safe) {
        const bool control = static_cast<unsigned char>(c) < 32;
        if (control || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) c = '_';
    }
    return safe;
}

std::string RunFolderBase(const std::string& dataPath, const DateTime& when,
                          const std::string& oldCode, const std::string& newCode) {
    std::string name = FormatDateTime(when);
    name += ' ';
    name += oldCode;
    name += " za ";
    name += newCode;
    name = FileNameSafe(name);
    for (auto last = name.rbegin(); last != name.rend() && (*last == '.' || *last == ' '); ++last) {
        *last = '_';
    }
    std::string base = dataPath;
    base += BackupsFolderName();
    base += data::kPathSeparator;
    base += name;
    return base;
}

std::string FirstFreeFolder(FileStore& files, const std::string& base) {
    std::string folder = base;
    for (int copy = 2; files.FolderExists(folder) || files.FileExists(folder); ++copy) {
        folder = base;
        folder += " (";
        folder += std::to_string(copy);
        folder += ')';
    }
    folder += data::kPathSeparator;
    return folder;
}

std::string PlanRunFolder(FileStore& files, const std::string& dataPath, const DateTime& when,
                          const std::string& oldCode, const std::string& newCode) {
    return FirstFreeFolder(files, RunFolderBase(dataPath, when, oldCode, newCode));
}

void CreateRunFolder(FileStore& files, const std::string& runFolder) {
    std::string folder = runFolder;
    if (!folder.empty() && folder.back() == data::kPathSeparator) folder.pop_back();
    if (files.FolderExists(folder) || files.FileExists(folder)) {
        throw FileError(folder, text::Cz("složka tohoto jména již existuje"));
    }
    files.CreateFolders(folder);
}

}  // namespace backup
