// The Windows store: every path goes to the W functions as UTF-16, so Czech names work whatever
// the system's ANSI code page is; the system's texts come back in Windows-1250.
#include <windows.h>

#include <memory>
#include <string>
#include <string_view>

#include "data/backup/file_store.h"
#include "data/backup/system_file_store.h"
#include "data/file_system.h"
#include "text/ansi_text.h"
#include "win32/owners.h"
#include "win32/system_message.h"
#include "win32/wide_text.h"

namespace backup {
namespace {

using win32::UniqueFile;

// Reads and writes go in pieces that a DWORD count can hold.
constexpr DWORD kChunk = 1 << 20;

// The system's message for the error, without the line break and full stop it ends with, so
// that it reads within a sentence.
std::string SystemText(DWORD error) {
    std::wstring message = win32::SystemMessage(error);
    while (!message.empty() && (message.back() == L' ' || message.back() == L'\r' ||
                                message.back() == L'\n' || message.back() == L'.')) {
        message.pop_back();
    }
    if (message.empty()) {
        std::string code = text::Cz("systémová chyba ");
        code += std::to_string(error);
        return code;
    }
    return win32::Ansi(message);
}

// Callers keep their UTF-16 paths in locals, so that no freeing of a temporary runs between the
// failed call and GetLastError.
[[noreturn]] void Fail(const std::string& path, DWORD error = GetLastError()) {
    throw FileError(path, SystemText(error));
}

UniqueFile Open(const std::string& path, DWORD access, DWORD share, DWORD disposition) {
    const std::wstring wide = win32::Wide(path);
    const HANDLE handle = CreateFileW(wide.c_str(), access, share, nullptr, disposition,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) Fail(path);
    return UniqueFile(handle);
}

void WriteOut(const std::string& path, HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = bytes.size() < kChunk ? static_cast<DWORD>(bytes.size()) : kChunk;
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) Fail(path);
        bytes.remove_prefix(written);
    }
    if (!FlushFileBuffers(file)) Fail(path);
}

std::uint64_t Value(const FILETIME& time) {
    return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
}

FILETIME FileTime(std::uint64_t value) {
    FILETIME time{};
    time.dwLowDateTime = static_cast<DWORD>(value);
    time.dwHighDateTime = static_cast<DWORD>(value >> 32);
    return time;
}

class Win32FileStore : public SystemFileStore {
  public:
    void CreateFolders(const std::string& path) override {
        std::string folder = path;
        while (folder.size() > 1 && folder.back() == data::kPathSeparator) folder.pop_back();
        if (FolderExists(folder)) return;
        const size_t parent = folder.rfind(data::kPathSeparator);
        if (parent != std::string::npos && parent > 0) CreateFolders(folder.substr(0, parent));
        const std::wstring wide = win32::Wide(folder);
        if (!CreateDirectoryW(wide.c_str(), nullptr)) {
            const DWORD error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS || !FolderExists(folder)) Fail(folder, error);
        }
    }

    std::uint64_t FileSize(const std::string& path) override {
        const std::wstring wide = win32::Wide(path);
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) Fail(path);
        return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
    }

    // Others may read the file meanwhile, but not write it: a copy is of one state of the file.
    std::string ReadAll(const std::string& path) override {
        const UniqueFile file = Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING);
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.get(), &size)) Fail(path);
        std::string bytes;
        bytes.reserve(static_cast<size_t>(size.QuadPart));
        // ReadFile fills what it reads; the buffer needs no zeroing first.
        const auto buffer = std::make_unique_for_overwrite<char[]>(kChunk);
        for (;;) {
            DWORD got = 0;
            if (!ReadFile(file.get(), buffer.get(), kChunk, &got, nullptr)) Fail(path);
            if (got == 0) return bytes;
            bytes.append(buffer.get(), got);
        }
    }

    void WriteAll(const std::string& path, std::string_view bytes) override {
        const UniqueFile file = Open(path, GENERIC_WRITE, 0, CREATE_ALWAYS);
        WriteOut(path, file.get(), bytes);
    }
    void Append(const std::string& path, std::string_view bytes) override {
        const UniqueFile file = Open(path, FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS);
        WriteOut(path, file.get(), bytes);
    }

    FileTimes Times(const std::string& path) override {
        const UniqueFile file =
            Open(path, FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                 OPEN_EXISTING);
        FILETIME created{}, accessed{}, written{};
        if (!GetFileTime(file.get(), &created, &accessed, &written)) Fail(path);
        return FileTimes{Value(created), Value(accessed), Value(written)};
    }
    void SetTimes(const std::string& path, const FileTimes& times) override {
        const UniqueFile file = Open(path, FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, OPEN_EXISTING);
        const FILETIME created = FileTime(times.created);
        const FILETIME accessed = FileTime(times.accessed);
        const FILETIME written = FileTime(times.written);
        if (!SetFileTime(file.get(), &created, &accessed, &written)) Fail(path);
    }

    void Rename(const std::string& from, const std::string& to) override {
        const std::wstring wideFrom = win32::Wide(from);
        const std::wstring wideTo = win32::Wide(to);
        if (!MoveFileExW(wideFrom.c_str(), wideTo.c_str(), 0)) {
            const DWORD error = GetLastError();
            const bool exists = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
            Fail(exists ? to : from, error);
        }
    }

    void RemoveFileIfPossible(const std::string& path) override {
        DeleteFileW(win32::Wide(path).c_str());
    }
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        RemoveDirectoryW(win32::Wide(path).c_str());
    }

    std::uint64_t FreeSpace(const std::string& folder) override {
        const std::wstring wide = win32::Wide(folder);
        ULARGE_INTEGER available{};
        if (!GetDiskFreeSpaceExW(wide.c_str(), &available, nullptr, nullptr)) Fail(folder);
        return available.QuadPart;
    }
};

}  // namespace

FileStore& SystemFileStore() {
    static Win32FileStore store;
    return store;
}

}  // namespace backup
