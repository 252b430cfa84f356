// The driver's own reading and making of files and folders, through the W functions with every path
// in its extended form: std::filesystem of mingw-w64 stops at MAX_PATH, and the long-path
// scenario's data folder passes it. Paths are only joined and split with std::filesystem::path.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct DiskEntry {
    std::wstring name;
    bool folder = false;
};

// The entries of a folder, "." and ".." left out; nothing when it cannot be listed.
std::optional<std::vector<DiskEntry>> ListFolder(const std::filesystem::path& folder);
// The file's bytes; nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& file);
bool PathExists(const std::filesystem::path& path);
// Deletes the file; true when it is gone afterwards.
bool RemoveFile(const std::filesystem::path& file);
// Makes the folder and every missing one above it; true when it is there afterwards.
bool MakeFolders(const std::filesystem::path& folder);
// Removes the folder with everything in it; true when it is gone afterwards.
bool RemoveTree(const std::filesystem::path& folder);

}  // namespace e2e
