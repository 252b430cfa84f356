// One file copied and proven: streamed in chunks into a new file beside the target, read back and
// compared by SHA-256, then renamed into place.
#pragma once

#include <string>

#include "data/backup/file_store.h"
#include "data/backup/manifest.h"

namespace backup {

// Copies `from` to `to` under a temporary name beside `to` that names nothing yet, reads the copy
// back and compares its SHA-256 with the source's, gives it the source's file times and renames
// it to `to`, which it never replaces. Returns the source's size and digest (`relative` left
// empty). Any failure (FileError, or any other exception) removes the temporary copy where the
// system allows and goes on.
BackedUpFile CopyVerified(FileStore& files, const std::string& from, const std::string& to);

}  // namespace backup
