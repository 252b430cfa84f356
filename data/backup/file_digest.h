// A file's size and SHA-256, read in fixed chunks so that memory stays flat whatever its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/backup/file_store.h"

namespace backup {

// What copies and checks read and write at a time.
inline constexpr std::size_t kChunkSize = 1 << 20;

// A buffer of kChunkSize bytes, left unfilled: every read fills what it uses.
inline std::unique_ptr<char[]> ChunkBuffer() {
    return std::make_unique_for_overwrite<char[]>(kChunkSize);
}

struct FileDigest {
    std::uint64_t size = 0;
    std::string sha256;
};

// FileError when the file cannot be read.
FileDigest DigestOf(FileStore& files, const std::string& path);

}  // namespace backup
