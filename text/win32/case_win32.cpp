// Case folding on Windows goes through UTF-16 so that the answer does not depend on the system's
// ANSI code page: an English or German Windows must upper-case and compare Czech text correctly.
#include <windows.h>

#include <algorithm>
#include <stdexcept>

#include "text/ansi_text.h"
#include "win32/wide_text.h"

namespace text {

AnsiString AnsiUpperCase(std::string_view ansi) {
    std::wstring wide = win32::Wide(ansi);
    if (!wide.empty()) CharUpperBuffW(wide.data(), static_cast<DWORD>(wide.size()));
    return win32::Ansi(wide);
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    const std::wstring wa = win32::Wide(a);
    const std::wstring wb = win32::Wide(b);
    int result =
        CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, wa.c_str(),
                       static_cast<int>(wa.size()), wb.c_str(), static_cast<int>(wb.size()));
    return result == CSTR_EQUAL;
}

// The sort key ignoring case: comparing two such keys gives what CompareStringW gives for the
// texts, so texts that differ only in characters the comparison ignores (a soft hyphen) or whose
// capitals differ ("ß" and "SS") share their key.
std::string SameTextKey(std::string_view ansi) {
    const std::wstring wide = win32::Wide(ansi);
    const wchar_t* source = wide.c_str();
    // A length of 0 is refused; the empty text goes as a terminated string instead.
    const int length = wide.empty() ? -1 : static_cast<int>(wide.size());
    constexpr DWORD kFlags = LCMAP_SORTKEY | NORM_IGNORECASE;
    // One call with room for the key of a usual text is the rule; asking for the size first is
    // left to long texts, whose keys do not fit.
    std::string key(256, '\0');
    int size = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, source, length,
                            reinterpret_cast<LPWSTR>(key.data()), static_cast<int>(key.size()));
    if (size <= 0 && GetLastError() == ERROR_INSUFFICIENT_BUFFER) {
        const int needed = LCMapStringW(LOCALE_USER_DEFAULT, kFlags, source, length, nullptr, 0);
        key.assign(static_cast<size_t>(std::max(needed, 0)), '\0');
        size = needed <= 0 ? 0
                           : LCMapStringW(LOCALE_USER_DEFAULT, kFlags, source, length,
                                          reinterpret_cast<LPWSTR>(key.data()), needed);
    }
    if (size <= 0) {
        // Any other key would compare unlike the texts; better to stop than to match wrongly.
        throw std::runtime_error("LCMapStringW failed");
    }
    key.resize(static_cast<size_t>(size));
    return key;
}

}  // namespace text
