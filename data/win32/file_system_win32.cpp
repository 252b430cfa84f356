// Every path goes to the W functions as UTF-16, so Czech names work whatever the system's ANSI code
// page is.
#include <windows.h>

#include <memory>
#include <string_view>
#include <type_traits>

#include "data/file_system.h"
#include "text/ansi_text.h"

namespace data {
namespace {

struct FindCloser {
    void operator()(HANDLE handle) const { FindClose(handle); }
};
using FindHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, FindCloser>;

std::wstring Wide(const std::string& path) {
    std::u16string utf16 = text::ToUtf16(path);
    return std::wstring(utf16.begin(), utf16.end());
}

DWORD AttributesOf(const std::string& path) { return GetFileAttributesW(Wide(path).c_str()); }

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

void DeleteFileIfPossible(const std::string& path) { DeleteFileW(Wide(path).c_str()); }

std::vector<std::string> FindEntries(const std::string& pattern) {
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    HANDLE first = FindFirstFileExW(Wide(pattern).c_str(), FindExInfoBasic, &found,
                                    FindExSearchNameMatch, nullptr, 0);
    if (first == INVALID_HANDLE_VALUE) return names;
    FindHandle search(first);
    do {
        std::wstring_view name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        names.push_back(text::FromUtf16(std::u16string(name.begin(), name.end())));
    } while (FindNextFileW(search.get(), &found));
    return names;
}

}  // namespace data
