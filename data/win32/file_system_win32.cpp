// Every path goes to the W functions as UTF-16, so Czech names work whatever the system's ANSI code
// page is, and in its extended form, so a data folder deeper than MAX_PATH works too.
#include <windows.h>

#include <string_view>

#include "data/file_system.h"
#include "win32/owners.h"
#include "win32/system_path.h"
#include "win32/wide_text.h"

namespace data {
namespace {

std::wstring ForSystem(const std::string& path) { return win32::SystemPath(win32::Wide(path)); }

DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(ForSystem(path).c_str()); }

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

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Shared as a text editor holds a file it has open, so an INI open there is still read.
    const win32::UniqueFile file(CreateFileW(ForSystem(path).c_str(), GENERIC_READ,
                                             FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                             OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    DWORD got = 0;
    while (ReadFile(file.get(), buffer, sizeof buffer, &got, nullptr)) {
        if (got == 0) return bytes;
        bytes.append(buffer, got);
    }
    return std::nullopt;
}

void DeleteFileIfPossible(const std::string& path) { DeleteFileW(ForSystem(path).c_str()); }

std::vector<std::string> FindEntries(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const win32::UniqueFind search(FindFirstFileExW(ForSystem(pattern).c_str(), FindExInfoBasic,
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
