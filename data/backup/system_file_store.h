// What the file stores of the system share: listing a folder and testing for a file or a folder,
// through the wizard's file system. The stores of each system add the reading and writing.
#pragma once

#include <string>
#include <vector>

#include "data/backup/file_store.h"

namespace backup {

class SystemFileStore : public FileStore {
  public:
    // In the order the system lists them; none when the folder cannot be read.
    std::vector<std::string> FileNames(const std::string& folder) override;
    std::vector<std::string> FolderNames(const std::string& folder) override;
    bool FileExists(const std::string& path) override;
    bool FolderExists(const std::string& path) override;
};

}  // namespace backup
