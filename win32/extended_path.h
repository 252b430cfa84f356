// The extended form of a Windows path ("\\?\C:\...", "\\?\UNC\server\share\..."), in which the
// system takes a path of up to 32,767 characters instead of stopping at MAX_PATH (260). Plain
// string work, so that native tests run it.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

// A full drive or network path in its extended form, its '/' turned into '\', as the system takes
// it literally there. Left as it is: a path already in that form or naming a device ("\\.\"), and
// one that the system must still complete or tidy first (relative, "C:name", "\name", a "." or
// ".." step), which then keeps the MAX_PATH limit.
std::wstring ExtendedPath(std::wstring_view fullPath);

}  // namespace win32
