// Windows-1250 text across the COM boundary: BSTRs and VARIANTs.
#pragma once

#include <string>
#include <string_view>

#include "win32/owners.h"

namespace win32 {

// A new BSTR; std::bad_alloc when the system has no memory for it.
UniqueBstr ToBstr(std::string_view ansi);
// A null BSTR is the empty text.
std::wstring BstrText(BSTR value);

// A VARIANT of type VT_BSTR holding the text.
UniqueVariant BstrVariant(std::string_view ansi);

// The text a VARIANT holds into `text`, converted when it is not a string; the status of the
// conversion, which leaves `text` alone when it fails.
HRESULT VariantText(VARIANT& value, std::wstring& text);

}  // namespace win32
