#include "data/backup/copy_verified.h"

#include <memory>
#include <string_view>
#include <utility>

#include "data/backup/file_digest.h"
#include "data/backup/sha256.h"
#include "data/backup/temporary_file.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

// Streams `from` into `to` a chunk at a time, hashing as it goes; the source's size and digest.
FileDigest CopyInto(FileStore& files, const std::string& from, FileWriter& to) {
    const std::unique_ptr<FileReader> reader = files.OpenRead(from);
    const std::unique_ptr<char[]> buffer = ChunkBuffer();
    Sha256 sha256;
    FileDigest digest;
    while (const std::size_t got = reader->Read(buffer.get(), kChunkSize)) {
        const std::string_view chunk(buffer.get(), got);
        sha256.Add(chunk);
        to.Write(chunk);
        digest.size += got;
    }
    digest.sha256 = sha256.HexDigest();
    return digest;
}

}  // namespace

BackedUpFile CopyVerified(FileStore& files, const std::string& from, const std::string& to) {
    // The times are taken before the read, which may change the time of last access.
    const FileTimes times = files.Times(from);
    TemporaryFile temporary = CreateTemporaryBeside(files, to);
    try {
        FileDigest source = CopyInto(files, from, *temporary.writer);
        temporary.writer->Flush();
        temporary.writer.reset();
        const FileDigest copy = DigestOf(files, temporary.path);
        if (copy.size != source.size || copy.sha256 != source.sha256) {
            throw FileError(temporary.path, text::Cz("kopie se liší od originálu"));
        }
        files.SetTimes(temporary.path, times);
        files.Rename(temporary.path, to);
        return BackedUpFile{{}, source.size, std::move(source.sha256)};
    } catch (...) {
        // Closed first: Windows does not delete a file that is still open.
        temporary.writer.reset();
        files.RemoveFileIfPossible(temporary.path);
        throw;
    }
}

}  // namespace backup
