// Paths as the W functions take them beyond MAX_PATH, so that a backup nested deep in a data
// folder can be made and read.
#pragma once

#include <string>

namespace backup {

// The Windows-1250 path made absolute, in UTF-16 and the "\\?\" form ("\\?\UNC\server\share\..."
// for a share), which the system takes up to 32,767 characters without parsing it again. A path
// in that form already is kept as it is.
std::wstring LongPath(const std::string& path);

}  // namespace backup
