// Files on Windows. An open table holds its file with GENERIC_READ | GENERIC_WRITE and shares only
// reading: other programs may read it but not write it, and a file that another program holds
// without sharing writing cannot be opened. Paths go to the system in their extended form, so a
// data folder deeper than MAX_PATH opens like any other.
#include <windows.h>

#include <algorithm>
#include <limits>

#include "component/engine/system_file.h"
#include "win32/owners.h"
#include "win32/system_path.h"

namespace engine {
namespace {

win32::UniqueFile Open(const std::filesystem::path& file, FileAccess access) {
    DWORD rights = GENERIC_READ | GENERIC_WRITE;
    DWORD share = FILE_SHARE_READ;
    DWORD disposition = OPEN_EXISTING;
    if (access == FileAccess::Read) {
        rights = GENERIC_READ;
        share = FILE_SHARE_READ | FILE_SHARE_WRITE;
    } else if (access == FileAccess::Replace) {
        rights = GENERIC_WRITE;
        share = 0;
        disposition = CREATE_ALWAYS;
    }
    win32::UniqueFile handle(::CreateFileW(win32::SystemPath(file.wstring()).c_str(), rights, share,
                                           nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr));
    // Only disk files: a pipe or device under a table's name could block a read for ever.
    if (handle && ::GetFileType(handle.get()) != FILE_TYPE_DISK) return {};
    return handle;
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

// One call moves at most what a DWORD counts.
DWORD Piece(std::size_t size) {
    return static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
}

class Win32File final : public SystemFile {
  public:
    explicit Win32File(win32::UniqueFile handle) : handle_(std::move(handle)) {}

    std::optional<std::uint64_t> Size() override {
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(handle_.get(), &size)) return std::nullopt;
        return static_cast<std::uint64_t>(size.QuadPart);
    }

    std::optional<std::size_t> ReadAt(std::uint64_t offset, char* buffer,
                                      std::size_t size) override {
        OVERLAPPED position = At(offset);
        DWORD got = 0;
        if (::ReadFile(handle_.get(), buffer, Piece(size), &got, &position)) return got;
        if (::GetLastError() == ERROR_HANDLE_EOF) return 0;
        return std::nullopt;
    }

    std::optional<std::size_t> WriteAt(std::uint64_t offset, const char* bytes,
                                       std::size_t size) override {
        OVERLAPPED position = At(offset);
        DWORD put = 0;
        if (!::WriteFile(handle_.get(), bytes, Piece(size), &put, &position)) return std::nullopt;
        return put;
    }

  private:
    win32::UniqueFile handle_;
};

}  // namespace

std::unique_ptr<SystemFile> OpenSystemFile(const std::filesystem::path& file, FileAccess access) {
    win32::UniqueFile handle = Open(file, access);
    if (!handle) return nullptr;
    return std::make_unique<Win32File>(std::move(handle));
}

}  // namespace engine
