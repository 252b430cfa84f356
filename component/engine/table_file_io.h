// The system's file behind an open table. Kept behind this interface so that the table logic stays
// portable and a test can put a failing disk under it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TableFileIo {
  public:
    virtual ~TableFileIo() = default;
    // The whole content of the file; nullopt when it cannot be read. EngineError when it is
    // larger than a string of this build holds.
    virtual std::optional<std::string> ReadAll() = 0;
    // One positioned write, handed to the system before it returns (nothing is buffered here);
    // false when not every byte was written.
    virtual bool WriteAt(std::uint64_t offset, std::string_view bytes) = 0;
};

// Opens an existing regular file for reading and writing and keeps other programs from writing
// it while the object lives. nullptr when the file is missing, locked or not allowed.
std::unique_ptr<TableFileIo> OpenSystemTableFile(const std::filesystem::path& file);

// The whole content of a regular file, read without taking it; nullopt when it cannot be read.
// EngineError when it is larger than a string of this build holds.
std::optional<std::string> ReadSystemFile(const std::filesystem::path& file);

// Creates or replaces a file with these bytes; false when that fails.
bool WriteSystemFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
