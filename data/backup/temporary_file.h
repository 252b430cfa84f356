// A new file beside another under a name that collides with nothing: what a copy or a replaced
// file is written to before it is renamed into place. A leftover of an earlier run is never
// touched.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "data/backup/file_store.h"

namespace backup {

struct TemporaryFile {
    std::string path;
    std::unique_ptr<FileWriter> writer;
};

// Creates target + "." + n + ".tmp" for the lowest n from 1 that names no file or folder yet.
// FileError when it cannot be made.
TemporaryFile CreateTemporaryBeside(FileStore& files, const std::string& target);

// Replaces `path` with `bytes` as a store's WriteAll does: written and flushed into a temporary
// file beside it, then put in its place by `replace(temporary, path)`, which the store does in one
// step. On any failure the temporary file goes; a FileError names `path`.
void ReplaceThroughTemporary(
    FileStore& files, const std::string& path, std::string_view bytes,
    const std::function<void(const std::string& from, const std::string& to)>& replace);

}  // namespace backup
