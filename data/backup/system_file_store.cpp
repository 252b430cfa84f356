#include "data/backup/system_file_store.h"

#include "data/file_system.h"

namespace backup {
namespace {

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

}  // namespace

std::vector<std::string> SystemFileStore::FileNames(const std::string& folder) {
    return FolderEntries(folder, false);
}

std::vector<std::string> SystemFileStore::FolderNames(const std::string& folder) {
    return FolderEntries(folder, true);
}

bool SystemFileStore::FileExists(const std::string& path) { return data::FileExists(path); }

bool SystemFileStore::FolderExists(const std::string& path) { return data::DirectoryExists(path); }

}  // namespace backup
