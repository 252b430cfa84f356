#include "data/backup/folder_entries.h"

#include "data/file_system.h"

namespace backup {

std::vector<std::string> FolderEntries(const std::string& folder, bool folders) {
    std::string prefix = folder;
    if (!prefix.empty() && prefix.back() != data::kPathSeparator) prefix += data::kPathSeparator;
    std::vector<std::string> names;
    for (std::string& name : data::FindEntries(prefix + "*")) {
        const std::string path = prefix + name;
        if (folders ? data::DirectoryExists(path) : data::FileExists(path)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

}  // namespace backup
