// Windows-1250 text across the COM boundary: UTF-16 strings, BSTRs and string VARIANTs, converted
// by table so that the result never depends on the system's ANSI code page.
#pragma once

#include <string>
#include <string_view>

#include "text/ansi_text.h"
#include "win32/owners.h"

namespace win32 {

std::wstring ToWide(std::string_view ansi);
// Characters that Windows-1250 cannot hold become '?'.
text::AnsiString FromWide(std::wstring_view wide);

// A new BSTR; std::bad_alloc when the system has no memory for it.
UniqueBstr ToBstr(std::string_view ansi);
// A null BSTR is the empty text.
std::wstring BstrText(BSTR value);

// A VARIANT of type VT_BSTR holding the text.
UniqueVariant BstrVariant(std::string_view ansi);

}  // namespace win32
