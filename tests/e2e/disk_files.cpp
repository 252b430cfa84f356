#include "tests/e2e/disk_files.h"

#include <windows.h>

#include "win32/owners.h"
#include "win32/system_path.h"

namespace e2e {

namespace {

std::wstring ForSystem(const std::filesystem::path& path) {
    return win32::SystemPath(path.wstring());
}

DWORD AttributesOf(const std::filesystem::path& path) {
    return GetFileAttributesW(ForSystem(path).c_str());
}

bool IsFolder(const std::filesystem::path& path) {
    const DWORD attributes = AttributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

}  // namespace

std::optional<std::vector<DiskEntry>> ListFolder(const std::filesystem::path& folder) {
    WIN32_FIND_DATAW found{};
    const win32::UniqueFind search(FindFirstFileExW(ForSystem(folder / L"*").c_str(),
                                                    FindExInfoBasic, &found, FindExSearchNameMatch,
                                                    nullptr, 0));
    if (!search) return std::nullopt;
    std::vector<DiskEntry> entries;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        entries.push_back({name, (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(search.get(), &found));
    if (GetLastError() != ERROR_NO_MORE_FILES) return std::nullopt;
    return entries;
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& file) {
    const win32::UniqueFile handle(CreateFileW(ForSystem(file).c_str(), GENERIC_READ,
                                               FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    DWORD got = 0;
    while (ReadFile(handle.get(), buffer, sizeof buffer, &got, nullptr)) {
        if (got == 0) return bytes;
        bytes.append(buffer, got);
    }
    return std::nullopt;
}

bool PathExists(const std::filesystem::path& path) {
    return AttributesOf(path) != INVALID_FILE_ATTRIBUTES;
}

bool RemoveFile(const std::filesystem::path& file) {
    return DeleteFileW(ForSystem(file).c_str()) || !PathExists(file);
}

bool MakeFolders(const std::filesystem::path& folder) {
    if (IsFolder(folder)) return true;
    const std::filesystem::path parent = folder.parent_path();
    if (parent != folder && !MakeFolders(parent)) return false;
    return CreateDirectoryW(ForSystem(folder).c_str(), nullptr) || IsFolder(folder);
}

bool RemoveTree(const std::filesystem::path& folder) {
    if (!PathExists(folder)) return true;
    if (const std::optional<std::vector<DiskEntry>> entries = ListFolder(folder)) {
        for (const DiskEntry& entry : *entries) {
            const std::filesystem::path path = folder / entry.name;
            if (entry.folder) {
                RemoveTree(path);
            } else {
                DeleteFileW(ForSystem(path).c_str());
            }
        }
    }
    RemoveDirectoryW(ForSystem(folder).c_str());
    return !PathExists(folder);
}

}  // namespace e2e
