// Every path goes to the W functions as UTF-16, so Czech names work whatever the system's ANSI code
// page is.
#include <windows.h>

#include <string_view>

#include "data/file_system.h"
#include "win32/owners.h"
#include "win32/wide_text.h"

namespace data {
namespace {

DWORD AttributesOf(const std::string& path) {
    return GetFileAttributesW(win32::Wide(path).c_str());
}

}  // namespace

PathKind ExaminePath(const std::string& path) {
    const DWORD attributes = AttributesOf(path);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? PathKind::Folder : PathKind::File;
    }
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? PathKind::NotFound
                                                                          : PathKind::Unknown;
}

bool FileExists(const std::string& path) { return ExaminePath(path) == PathKind::File; }

bool DirectoryExists(const std::string& path) {
    DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void DeleteFileIfPossible(const std::string& path) { DeleteFileW(win32::Wide(path).c_str()); }

std::vector<std::string> FindEntries(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const win32::UniqueFind search(FindFirstFileExW(win32::Wide(pattern).c_str(), FindExInfoBasic,
                                                    &found, FindExSearchNameMatch, nullptr, 0));
    if (!search) return names;
    do {
        std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        names.push_back(win32::Ansi(name));
    } while (FindNextFileW(search.get(), &found));
    return names;
}

}  // namespace data
