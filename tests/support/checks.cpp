#include "tests/support/checks.h"

#include <cstdio>

namespace test_support {

void Checks::Step(std::string_view name) {
    step_ = name;
    std::printf("-- %s\n", step_.c_str());
    std::fflush(stdout);
}

void Checks::Pass() { ++passed_; }

void Checks::Fail(std::string_view line) {
    ++failed_;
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

bool Checks::Expect(bool ok, std::string_view what) {
    if (ok) {
        Pass();
    } else {
        Fail(what);
    }
    return ok;
}

bool Checks::ExpectEqual(long actual, long expected, std::string_view what) {
    if (actual == expected) return Expect(true, what);
    Fail(std::string(what) + ": expected " + std::to_string(expected) + ", found " +
         std::to_string(actual));
    return false;
}

bool Checks::ExpectEqual(const std::string& actual, const std::string& expected,
                         std::string_view what) {
    if (actual == expected) return Expect(true, what);
    Fail(std::string(what) + ": expected \"" + expected + "\", found \"" + actual + "\"");
    return false;
}

int Checks::Finish() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 ? 0 : 1;
}

}  // namespace test_support
