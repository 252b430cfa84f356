#include "win32/system_path.h"

#include <windows.h>

#include "win32/extended_path.h"

namespace win32 {

std::wstring SystemPath(const std::wstring& path) {
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0) return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    // The current folder may have changed between the two calls; then the path goes as given.
    if (length == 0 || length >= size) return path;
    full.resize(length);
    return ExtendedPath(full);
}

}  // namespace win32
