#include "tests/e2e/checks.h"

#include <windows.h>

namespace e2e {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

bool Checks::ExpectEqual(const std::wstring& actual, const std::wstring& expected,
                         std::string_view what) {
    if (actual == expected) return Expect(true, what);
    Fail(std::string(what) + ": expected \"" + Utf8(expected) + "\", found \"" + Utf8(actual) +
         "\"");
    return false;
}

}  // namespace e2e
