#include "tests/com/checks.h"

#include <cstdio>
#include <exception>

#include "component/engine/engine_error.h"
#include "tableaccess/table_access_error.h"

namespace comtest {
namespace {

std::string Quoted(const text::AnsiString& value) {
    std::string quoted = "\"";
    quoted += text::ToUtf8(value);
    quoted += '"';
    return quoted;
}

}  // namespace

void Checks::Group(std::string_view name, const std::function<void()>& checks) {
    group_ = name;
    std::printf("-- %s\n", group_.c_str());
    std::fflush(stdout);
    try {
        checks();
    } catch (const tableaccess::TableAccessError& error) {
        Fail("unexpected table-access error " + Quoted(error.what()));
    } catch (const engine::EngineError& error) {
        Fail("unexpected engine error " + Quoted(error.what()));
    } catch (const std::exception& error) {
        Fail(std::string("unexpected error: ") + error.what());
    }
}

void Checks::Fail(const std::string& line) {
    ++failed_;
    std::printf("FAIL [%s] %s\n", group_.c_str(), line.c_str());
    std::fflush(stdout);
}

bool Checks::Expect(bool ok, std::string_view what) {
    if (ok) {
        ++passed_;
    } else {
        Fail(std::string(what));
    }
    return ok;
}

bool Checks::ExpectEqual(long actual, long expected, std::string_view what) {
    if (actual == expected) return Expect(true, what);
    Fail(std::string(what) + ": expected " + std::to_string(expected) + ", got " +
         std::to_string(actual));
    return false;
}

bool Checks::ExpectEqual(const text::AnsiString& actual, const text::AnsiString& expected,
                         std::string_view what) {
    if (actual == expected) return Expect(true, what);
    Fail(std::string(what) + ": expected " + Quoted(expected) + ", got " + Quoted(actual));
    return false;
}

text::AnsiString Checks::ErrorOf(const std::function<void()>& call, std::string_view what) {
    try {
        call();
    } catch (const tableaccess::TableAccessError& error) {
        ++passed_;
        return error.what();
    }
    Fail(std::string(what) + ": no error was raised");
    return {};
}

void Checks::Note(std::string_view what, const text::AnsiString& value) {
    std::printf("   %s: %s\n", std::string(what).c_str(), Quoted(value).c_str());
    std::fflush(stdout);
}

int Checks::Finish() const {
    std::printf("%d passed, %d failed\n", passed_, failed_);
    std::fflush(stdout);
    return failed_ == 0 ? 0 : 1;
}

}  // namespace comtest
