#include "tableaccess/win32/wide_text.h"

#include <new>

namespace win32 {

std::wstring ToWide(std::string_view ansi) {
    const std::u16string utf16 = text::ToUtf16(ansi);
    return std::wstring(utf16.begin(), utf16.end());
}

text::AnsiString FromWide(std::wstring_view wide) {
    return text::FromUtf16(std::u16string(wide.begin(), wide.end()));
}

UniqueBstr ToBstr(std::string_view ansi) {
    const std::wstring wide = ToWide(ansi);
    UniqueBstr result(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
    if (!result) throw std::bad_alloc();
    return result;
}

std::wstring BstrText(BSTR value) {
    if (!value) return {};
    return std::wstring(value, SysStringLen(value));
}

UniqueVariant BstrVariant(std::string_view ansi) {
    UniqueVariant result;
    V_BSTR(&result.get()) = ToBstr(ansi).release();
    V_VT(&result.get()) = VT_BSTR;
    return result;
}

}  // namespace win32
