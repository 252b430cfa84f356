// The files or the folders directly in a folder, by name, through the wizard's file system.
#pragma once

#include <string>
#include <vector>

namespace backup {

// In the order the system lists them; none when the folder cannot be read.
std::vector<std::string> FolderEntries(const std::string& folder, bool folders);

}  // namespace backup
