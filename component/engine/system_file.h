// An open file as each platform gives it (posix/, win32/): only the calls that the table files'
// portable reading and writing loops (table_file_io.cpp) stand on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class FileAccess {
    // Reading and writing; other programs may read the file but not write it.
    Table,
    // Reading, taking nothing from other programs.
    Read,
    // Writing, the file created or emptied first.
    Replace,
};

class SystemFile {
  public:
    virtual ~SystemFile() = default;
    // The file's size now; nullopt when the system does not tell it.
    virtual std::optional<std::uint64_t> Size() = 0;
    // Reads at most `size` bytes at `offset` into `buffer`: how many it read, 0 at the end of the
    // file; nullopt when the read fails.
    virtual std::optional<std::size_t> ReadAt(std::uint64_t offset, char* buffer,
                                              std::size_t size) = 0;
    // Writes at most `size` of `bytes` at `offset`: how many it wrote; nullopt when the write
    // fails.
    virtual std::optional<std::size_t> WriteAt(std::uint64_t offset, const char* bytes,
                                               std::size_t size) = 0;
};

// The file opened for `access`; nullptr when it is missing, held by another program or not allowed,
// and when a file to be read is not a regular one (a pipe or device could block a read for ever).
std::unique_ptr<SystemFile> OpenSystemFile(const std::filesystem::path& file, FileAccess access);

// The most bytes one string holds in this build: a little under 2 GiB in a 32-bit one.
std::uint64_t MaxHeldBytes();

// The whole content, read to the end however the file grows meanwhile; nullopt when a read fails.
// EngineError naming `name` when the content would not fit in `limit` bytes with one to spare.
std::optional<std::string> ReadWhole(SystemFile& file, const std::filesystem::path& name,
                                     std::uint64_t limit = MaxHeldBytes());

// Writes every byte at `offset`, in as many writes as the system takes; false when a write fails
// or writes nothing.
bool WriteWhole(SystemFile& file, std::uint64_t offset, std::string_view bytes);

}  // namespace engine
