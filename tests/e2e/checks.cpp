#include "tests/e2e/checks.h"

#include <windows.h>

#include <cstdio>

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

void Checks::Step(const std::string& name) {
    step_ = name;
    std::printf("-- %s\n", name.c_str());
    std::fflush(stdout);
}

void Checks::Fail(const std::string& line) {
    ++failed_;
    // One line per failure, whatever line breaks the texts hold.
    std::string shown;
    for (char c : line) {
        if (c == '\r') {
            shown += "\\r";
        } else if (c == '\n') {
            shown += "\\n";
        } else {
            shown += c;
        }
    }
    std::printf("FAIL [%s] %s\n", step_.c_str(), shown.c_str());
    std::fflush(stdout);
}

bool Checks::Expect(bool ok, const std::string& what) {
    if (ok) {
        ++passed_;
    } else {
        Fail(what);
    }
    return ok;
}

bool Checks::ExpectEqual(const std::wstring& actual, const std::wstring& expected,
                         const std::string& what) {
    if (actual == expected) {
        ++passed_;
        return true;
    }
    Fail(what + ": expected \"" + Utf8(expected) + "\", found \"" + Utf8(actual) + "\"");
    return false;
}

bool Checks::ExpectEqual(long actual, long expected, const std::string& what) {
    if (actual == expected) {
        ++passed_;
        return true;
    }
    Fail(what + ": expected " + std::to_string(expected) + ", found " + std::to_string(actual));
    return false;
}

int Checks::Finish() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 ? 0 : 1;
}

}  // namespace e2e
