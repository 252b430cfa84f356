/*
 * Converts Windows-1250 text through Wide into BSTRs and VARIANTs whose owners free them. A
 * VARIANT that is not a string is converted in a temporary, which is freed on return.
 */
#include "win32/variant_text.h"

#include <new>

#include "win32/wide_text.h"

namespace win32 {

UniqueBstr ToBstr(std::string_view ansi) {
    const std::wstring wide = Wide(ansi);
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
    // release hands the BSTR to the VARIANT, which VariantClear then frees.
    V_BSTR(&result.get()) = ToBstr(ansi).release();
    V_VT(&result.get()) = VT_BSTR;
    return result;
}

HRESULT VariantText(VARIANT& value, std::wstring& text) {
    if (V_VT(&value) == VT_BSTR) {
        text = BstrText(V_BSTR(&value));
        return S_OK;
    }
    UniqueVariant converted;
    // put() empties the slot first; a VT_I4 holding 42 becomes the text "42".
    const HRESULT status = VariantChangeType(converted.put(), &value, 0, VT_BSTR);
    if (SUCCEEDED(status)) text = BstrText(V_BSTR(&converted.get()));
    return status;
}

}  // namespace win32
