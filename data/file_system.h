// The few file-system operations the wizard needs, on Windows-1250 paths. The Windows build hands
// paths to the system as UTF-16, the native build as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace data {

#ifdef _WIN32
constexpr char kPathSeparator = '\\';
#else
constexpr char kPathSeparator = '/';
#endif

// The folder with the path separator at its end; an empty text gives the separator alone.
inline std::string WithTrailingSeparator(std::string folder) {
    if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

// What the system says of a path.
enum class PathKind {
    File,
    Folder,
    // Neither the entry nor its folder exists.
    NotFound,
    // The system could not tell: access denied, a network error, a name it refuses.
    Unknown,
};
PathKind ExaminePath(const std::string& path);

// True for an existing file; a folder does not count.
bool FileExists(const std::string& path);

// False only when the system says the file is not there (or is a folder): a table file that
// cannot be examined is opened all the same, and the open reports what is wrong.
inline bool FileMayExist(const std::string& path) {
    const PathKind kind = ExaminePath(path);
    return kind == PathKind::File || kind == PathKind::Unknown;
}

// True for an existing folder.
bool DirectoryExists(const std::string& path);

// The file's whole content; nothing when it is missing, is a folder or cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Deletes the file when the system allows it; a failure is not reported.
void DeleteFileIfPossible(const std::string& path);

// Names of the entries of a folder that match the pattern's last component ('*' and '?' wildcards,
// case-insensitive), in the order the system lists them. Hidden, system and read-only entries take
// part; "." and ".." never do. A folder that cannot be read gives no names.
std::vector<std::string> FindEntries(const std::string& pattern);

}  // namespace data
