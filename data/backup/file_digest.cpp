#include "data/backup/file_digest.h"

#include <string_view>

#include "data/backup/sha256.h"

namespace backup {

FileDigest DigestOf(FileStore& files, const std::string& path) {
    const std::unique_ptr<FileReader> reader = files.OpenRead(path);
    const std::unique_ptr<char[]> buffer = ChunkBuffer();
    Sha256 sha256;
    FileDigest digest;
    while (const std::size_t got = reader->Read(buffer.get(), kChunkSize)) {
        sha256.Add(std::string_view(buffer.get(), got));
        digest.size += got;
    }
    digest.sha256 = sha256.HexDigest();
    return digest;
}

}  // namespace backup
