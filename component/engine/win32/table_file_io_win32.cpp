// Table files on Windows. An open table holds its file with GENERIC_READ | GENERIC_WRITE and shares
// only reading: other programs may read it but not write it, and a file that another program holds
// without sharing writing cannot be opened.
#include <windows.h>

#include <memory>

#include "component/engine/table_file_io.h"

namespace engine {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { ::CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<void, HandleCloser>;

constexpr DWORD kChunk = 1 << 20;

UniqueHandle OpenHandle(const std::filesystem::path& file, DWORD access, DWORD share,
                        DWORD disposition) {
    HANDLE handle = ::CreateFileW(file.c_str(), access, share, nullptr, disposition,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return nullptr;
    UniqueHandle owned(handle);
    // Only disk files: a pipe or device under a table's name could block a read for ever.
    if (::GetFileType(handle) != FILE_TYPE_DISK) return nullptr;
    return owned;
}

OVERLAPPED At(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

std::optional<std::string> ReadFrom(HANDLE handle) {
    std::string bytes;
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(handle, &size))
        bytes.reserve(static_cast<std::size_t>(size.QuadPart) + kChunk);
    while (true) {
        std::size_t done = bytes.size();
        bytes.resize(done + kChunk);
        OVERLAPPED position = At(done);
        DWORD got = 0;
        if (!::ReadFile(handle, bytes.data() + done, kChunk, &got, &position)) {
            if (::GetLastError() != ERROR_HANDLE_EOF) return std::nullopt;
            got = 0;
        }
        bytes.resize(done + got);
        if (got == 0) return bytes;
    }
}

bool WriteTo(HANDLE handle, std::uint64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD size = bytes.size() < kChunk ? static_cast<DWORD>(bytes.size()) : kChunk;
        OVERLAPPED position = At(offset);
        DWORD put = 0;
        if (!::WriteFile(handle, bytes.data(), size, &put, &position) || put == 0) return false;
        bytes.remove_prefix(put);
        offset += put;
    }
    return true;
}

class Win32TableFile final : public TableFileIo {
  public:
    explicit Win32TableFile(UniqueHandle handle) : handle_(std::move(handle)) {}

    std::optional<std::string> ReadAll() override { return ReadFrom(handle_.get()); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        return WriteTo(handle_.get(), offset, bytes);
    }

  private:
    UniqueHandle handle_;
};

}  // namespace

std::unique_ptr<TableFileIo> OpenSystemTableFile(const std::filesystem::path& file) {
    UniqueHandle handle =
        OpenHandle(file, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
    if (!handle) return nullptr;
    return std::make_unique<Win32TableFile>(std::move(handle));
}

std::optional<std::string> ReadSystemFile(const std::filesystem::path& file) {
    UniqueHandle handle =
        OpenHandle(file, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING);
    if (!handle) return std::nullopt;
    return ReadFrom(handle.get());
}

bool WriteSystemFile(const std::filesystem::path& file, std::string_view bytes) {
    UniqueHandle handle = OpenHandle(file, GENERIC_WRITE, 0, CREATE_ALWAYS);
    return handle && WriteTo(handle.get(), 0, bytes);
}

}  // namespace engine
