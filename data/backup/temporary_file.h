// A new file beside another under a name that collides with nothing: what a copy or a replaced
// file is written to before it is renamed into place. A leftover of an earlier run is never
// touched.
#pragma once

#include <memory>
#include <string>

#include "data/backup/file_store.h"

namespace backup {

struct TemporaryFile {
    std::string path;
    std::unique_ptr<FileWriter> writer;
};

// Creates target + "." + n + ".tmp" for the lowest n from 1 that names no file or folder yet.
// FileError when it cannot be made.
TemporaryFile CreateTemporaryBeside(FileStore& files, const std::string& target);

}  // namespace backup
