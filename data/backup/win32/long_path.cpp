#include "data/backup/win32/long_path.h"

#include <windows.h>

#include "win32/wide_text.h"

namespace backup {
namespace {

// The full path as GetFullPathNameW makes it: '/' turned into '\', "." and ".." resolved, which
// the "\\?\" form would take literally. The path as given when the system cannot make it full.
std::wstring FullPath(const std::wstring& path) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return path;
        // Too small a buffer gets the length needed, with the terminating null.
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

}  // namespace

std::wstring LongPath(const std::string& path) {
    const std::wstring wide = win32::Wide(path);
    if (wide.starts_with(L"\\\\?\\")) return wide;
    const std::wstring full = FullPath(wide);
    if (full.starts_with(L"\\\\?\\")) return full;
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);
    return L"\\\\?\\" + full;
}

}  // namespace backup
