// Reading of private-profile (INI) files, with the rules of Windows' GetPrivateProfileString, the
// same on every build so that tests see what the Windows program sees.
#pragma once

#include <string>
#include <string_view>

namespace data {

// The value of `key` in `section` of the file, as Windows-1250 bytes, or `defaultValue` when the
// file, the section or the key is missing. Section and key names compare case-insensitively.
std::string ReadIniString(const std::string& fileName, const std::string& section,
                          const std::string& key, const std::string& defaultValue);

// The same lookup over the file's contents.
std::string ReadIniStringFromBytes(std::string_view bytes, const std::string& section,
                                   const std::string& key, const std::string& defaultValue);

}  // namespace data
