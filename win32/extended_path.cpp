/*
 * Picks the extended prefix from a path's leading characters: "\\?\" for a drive path, "\\?\UNC\"
 * for a network path. Dot steps are checked first, because the extended form would take them as
 * names.
 */
#include "win32/extended_path.h"

namespace win32 {
namespace {

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool IsDrivePath(std::wstring_view path) {
    // "c:/x" passes; "C:x" fails at index 2.
    return path.size() >= 3 &&
           ((path[0] >= L'A' && path[0] <= L'Z') || (path[0] >= L'a' && path[0] <= L'z')) &&
           path[1] == L':' && IsSeparator(path[2]);
}

// "\\server\share...", but not "\\?\" nor "\\.\", which already bypass the path rules.
bool IsNetworkPath(std::wstring_view path) {
    return path.size() >= 3 && IsSeparator(path[0]) && IsSeparator(path[1]) && path[2] != L'?' &&
           path[2] != L'.' && !IsSeparator(path[2]);
}

// The extended form takes "." and ".." as names, where the plain form steps through them.
bool HasDotStep(std::wstring_view path) {
    std::size_t start = 0;
    // `<=` lets the loop visit the last step, and an empty one after a trailing separator; "a\.."
    // yields "a", then "..".
    while (start <= path.size()) {
        std::size_t end = start;
        while (end < path.size() && !IsSeparator(path[end])) ++end;
        const std::wstring_view step = path.substr(start, end - start);
        if (step == L"." || step == L"..") return true;
        start = end + 1;
    }
    return false;
}

std::wstring WithBackslashes(std::wstring_view path) {
    std::wstring turned(path);
    for (wchar_t& c : turned) {
        if (c == L'/') c = L'\\';
    }
    return turned;
}

}  // namespace

std::wstring ExtendedPath(std::wstring_view fullPath) {
    if (HasDotStep(fullPath)) return std::wstring(fullPath);
    if (IsDrivePath(fullPath)) return L"\\\\?\\" + WithBackslashes(fullPath);
    // substr(2) drops both leading separators: "\\srv\s" becomes "\\?\UNC\srv\s".
    if (IsNetworkPath(fullPath)) return L"\\\\?\\UNC\\" + WithBackslashes(fullPath.substr(2));
    return std::wstring(fullPath);
}

}  // namespace win32
