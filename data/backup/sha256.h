// SHA-256 of a file's bytes, for checking copies against their sources.
#pragma once

#include <string>
#include <string_view>

namespace backup {

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace backup
