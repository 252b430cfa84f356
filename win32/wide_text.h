// Windows-1250 text as the W functions take it, and back, converted by table so that the result
// never depends on the system's ANSI code page. Header-only: the text library's own Windows code
// converts through it too.
#pragma once

#include <string>
#include <string_view>

#include "text/ansi_text.h"

namespace win32 {

inline std::wstring Wide(std::string_view ansi) {
    const std::u16string utf16 = text::ToUtf16(ansi);
    return std::wstring(utf16.begin(), utf16.end());
}

// Characters that Windows-1250 cannot hold become '?'.
inline text::AnsiString Ansi(std::wstring_view wide) {
    return text::FromUtf16(std::u16string(wide.begin(), wide.end()));
}

}  // namespace win32
