// Windows-1250 text as the W functions take it, and back.
#pragma once

#include <string>
#include <string_view>

#include "text/ansi_text.h"

namespace ui::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows wide characters are UTF-16 units");

inline std::wstring Wide(std::string_view ansi) {
    const std::u16string utf16 = text::ToUtf16(ansi);
    return std::wstring(utf16.begin(), utf16.end());
}

inline text::AnsiString Ansi(std::wstring_view wide) {
    return text::FromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(wide.data()), wide.size()));
}

}  // namespace ui::win32
