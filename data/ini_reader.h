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

// The rules of that lookup, for a reader that takes a whole file at once:
// the file's text in Windows-1250, a UTF-16 LE file (byte-order mark FF FE) converted and a UTF-8
// byte-order mark dropped;
std::string IniText(std::string bytes);
// a name or a line without the blanks Windows strips around it;
std::string_view TrimIniBlanks(std::string_view text);
// and the value after "=" as it is handed back: up to a NUL, blanks stripped, one pair of
// matching quotes dropped.
std::string_view IniValue(std::string_view raw);

}  // namespace data
