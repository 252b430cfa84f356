// Windows-1250 text, the form in which the program holds every string.
#pragma once

#include <string>
#include <string_view>

namespace text {

// A string of Windows-1250 bytes.
using AnsiString = std::string;

// Conversions at the program's boundaries. Characters that Windows-1250 cannot hold become '?';
// malformed UTF-8 becomes '?' as well.
std::u16string ToUtf16(std::string_view ansi);
AnsiString FromUtf16(std::u16string_view utf16);
std::string ToUtf8(std::string_view ansi);
AnsiString FromUtf8(std::string_view utf8);

// A Czech literal written in UTF-8 in the source, as the program holds it.
inline AnsiString Cz(std::string_view utf8) { return FromUtf8(utf8); }

// Removes every character of code 32 or less from both ends.
AnsiString Trim(std::string_view ansi);
// The same, as a view into the text, for callers that only compare or parse it.
std::string_view TrimmedView(std::string_view ansi);

// Upper-cases the whole text, Czech letters with diacritics included (č -> Č).
AnsiString AnsiUpperCase(std::string_view ansi);

// True when both texts are equal over their whole length, ignoring case.
bool AnsiSameText(std::string_view a, std::string_view b);

// A form of the text, for grouping in hash tables, that two texts share exactly when
// AnsiSameText calls them equal. Its bytes mean nothing else.
std::string SameTextKey(std::string_view ansi);

}  // namespace text
