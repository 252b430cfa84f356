// The Windows store: every path goes to the W functions as UTF-16 in the "\\?\" form, so Czech
// names work whatever the system's ANSI code page is and backups may nest beyond MAX_PATH; the
// system's texts come back in Windows-1250.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>

#include "data/backup/file_store.h"
#include "data/backup/temporary_file.h"
#include "data/file_system.h"
#include "text/ansi_text.h"
#include "win32/owners.h"
#include "win32/system_message.h"
#include "win32/system_path.h"
#include "win32/wide_text.h"

namespace backup {
namespace {

// Every path reaches the system in its extended form, so that a backup nested deep in a data
// folder can be made and read.
std::wstring LongPath(const std::string& path) { return win32::SystemPath(win32::Wide(path)); }

using win32::UniqueFile;

// Reads and writes go in pieces that a DWORD count can hold.
constexpr DWORD kMostAtOnce = 1 << 20;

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

bool NoSuchEntry(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

UniqueFile Open(const std::string& path, DWORD access, DWORD share, DWORD disposition,
                DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    const std::wstring wide = LongPath(path);
    const HANDLE handle =
        CreateFileW(wide.c_str(), access, share, nullptr, disposition, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) Fail(path);
    return UniqueFile(handle);
}

void WriteOut(const std::string& path, HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kMostAtOnce));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) Fail(path);
        bytes.remove_prefix(written);
    }
}

// Whether `path` is an entry of the kind `folder` asks for; false when there is no such entry.
bool IsKind(const std::string& path, bool folder) {
    const std::wstring wide = LongPath(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (NoSuchEntry(error)) return false;
        Fail(path, error);
    }
    return ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) == folder;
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

class Win32Reader : public FileReader {
  public:
    Win32Reader(std::string path, UniqueFile file)
        : path_(std::move(path)), file_(std::move(file)) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(size, kMostAtOnce));
        DWORD got = 0;
        if (!ReadFile(file_.get(), buffer, piece, &got, nullptr)) Fail(path_);
        return got;
    }

  private:
    std::string path_;
    UniqueFile file_;
};

class Win32Writer : public FileWriter {
  public:
    Win32Writer(std::string path, UniqueFile file)
        : path_(std::move(path)), file_(std::move(file)) {}
    void Write(std::string_view bytes) override { WriteOut(path_, file_.get(), bytes); }
    void Flush() override {
        if (!FlushFileBuffers(file_.get())) Fail(path_);
    }

  private:
    std::string path_;
    UniqueFile file_;
};

class Win32FileStore : public FileStore {
  public:
    std::vector<std::string> FileNames(const std::string& folder) override {
        return Entries(folder, false);
    }
    std::vector<std::string> FolderNames(const std::string& folder) override {
        return Entries(folder, true);
    }
    bool FileExists(const std::string& path) override { return IsKind(path, false); }
    bool FolderExists(const std::string& path) override { return IsKind(path, true); }

    void CreateFolders(const std::string& path) override {
        std::string folder = path;
        while (folder.size() > 1 && folder.back() == data::kPathSeparator) folder.pop_back();
        if (FolderExists(folder)) return;
        const size_t parent = folder.rfind(data::kPathSeparator);
        if (parent != std::string::npos && parent > 0) CreateFolders(folder.substr(0, parent));
        const std::wstring wide = LongPath(folder);
        if (!CreateDirectoryW(wide.c_str(), nullptr)) {
            const DWORD error = GetLastError();
            if (error != ERROR_ALREADY_EXISTS || !FolderExists(folder)) Fail(folder, error);
        }
    }
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        RemoveDirectoryW(LongPath(path).c_str());
    }

    std::uint64_t FileSize(const std::string& path) override {
        const std::wstring wide = LongPath(path);
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) Fail(path);
        return std::uint64_t{data.nFileSizeHigh} << 32 | data.nFileSizeLow;
    }

    // Others may read the file meanwhile, but not write it: a copy is of one state of the file.
    std::unique_ptr<FileReader> OpenRead(const std::string& path) override {
        return std::make_unique<Win32Reader>(
            path, Open(path, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN));
    }
    std::unique_ptr<FileWriter> CreateNew(const std::string& path) override {
        return std::make_unique<Win32Writer>(
            path, Open(path, GENERIC_WRITE, FILE_SHARE_READ, CREATE_NEW));
    }

    std::string ReadAll(const std::string& path) override {
        const std::unique_ptr<FileReader> reader = OpenRead(path);
        std::string bytes;
        char buffer[64 * 1024];
        while (const std::size_t got = reader->Read(buffer, sizeof buffer)) {
            bytes.append(buffer, got);
        }
        return bytes;
    }

    void WriteAll(const std::string& path, std::string_view bytes) override {
        // The replacement is one step: a reader sees the old file or the new one.
        ReplaceThroughTemporary(
            *this, path, bytes, [](const std::string& from, const std::string& to) {
                const std::wstring wideFrom = LongPath(from);
                const std::wstring wideTo = LongPath(to);
                if (!MoveFileExW(wideFrom.c_str(), wideTo.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
                    Fail(to);
                }
            });
    }
    void Append(const std::string& path, std::string_view bytes) override {
        const UniqueFile file = Open(path, FILE_APPEND_DATA, FILE_SHARE_READ, OPEN_ALWAYS);
        WriteOut(path, file.get(), bytes);
        if (!FlushFileBuffers(file.get())) Fail(path);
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
        const std::wstring wideFrom = LongPath(from);
        const std::wstring wideTo = LongPath(to);
        if (!MoveFileExW(wideFrom.c_str(), wideTo.c_str(), 0)) {
            const DWORD error = GetLastError();
            const bool exists = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS;
            Fail(exists ? to : from, error);
        }
    }

    void RemoveFileIfPossible(const std::string& path) override {
        DeleteFileW(LongPath(path).c_str());
    }

    std::uint64_t FreeSpace(const std::string& folder) override {
        std::wstring wide = LongPath(folder);
        // The system wants a folder path to end with its separator.
        if (!wide.ends_with(L'\\')) wide += L'\\';
        ULARGE_INTEGER available{};
        if (!GetDiskFreeSpaceExW(wide.c_str(), &available, nullptr, nullptr)) Fail(folder);
        return available.QuadPart;
    }

  private:
    // The entries of `folder` that are folders, or that are not.
    std::vector<std::string> Entries(const std::string& folder, bool folders) {
        std::wstring pattern = LongPath(folder);
        if (!pattern.ends_with(L'\\')) pattern += L'\\';
        pattern += L'*';
        WIN32_FIND_DATAW found{};
        const win32::UniqueFind search(FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                                        FindExSearchNameMatch, nullptr, 0));
        std::vector<std::string> names;
        if (!search) {
            const DWORD error = GetLastError();
            // Only a drive's root lacks even "." and ".."; elsewhere "not found" is a missing
            // folder.
            if (error == ERROR_FILE_NOT_FOUND && FolderExists(folder)) return names;
            Fail(folder, error);
        }
        do {
            const std::wstring_view name = found.cFileName;
            if (name == L"." || name == L"..") continue;
            const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            if (isFolder == folders) names.push_back(win32::Ansi(name));
        } while (FindNextFileW(search.get(), &found));
        const DWORD error = GetLastError();
        if (error != ERROR_NO_MORE_FILES) Fail(folder, error);
        return names;
    }
};

}  // namespace

FileStore& SystemFileStore() {
    static Win32FileStore store;
    return store;
}

}  // namespace backup
