/*
 * Helpers for a test run's checks: a named group runs its checks and turns an escaping exception
 * into a failure. String comparisons and expected errors report through Pass and Fail, and values
 * are printed in quotes as UTF-8.
 */
#include "tests/com/checks.h"

#include <cstdio>
#include <exception>
#include <string>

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
    Step(name);
    try {
        checks();
    } catch (const tableaccess::TableAccessError& error) {
        // Table-access and engine errors are caught first so that the failure names their kind; an
        // exception not derived from std::exception still propagates.
        Fail("unexpected table-access error " + Quoted(error.what()));
    } catch (const engine::EngineError& error) {
        Fail("unexpected engine error " + Quoted(error.what()));
    } catch (const std::exception& error) {
        Fail(std::string("unexpected error: ") + error.what());
    }
}

bool Checks::ExpectEqual(const text::AnsiString& actual, const text::AnsiString& expected,
                         std::string_view what) {
    if (actual == expected) return Expect(true, what);
    Fail(std::string(what) + ": expected " + Quoted(expected) + ", found " + Quoted(actual));
    return false;
}

text::AnsiString Checks::ErrorOf(const std::function<void()>& call, std::string_view what) {
    try {
        call();
    } catch (const tableaccess::TableAccessError& error) {
        Pass();
        // Only a table-access error counts as the expected error, and its text is the result; any
        // other exception leaves this call.
        return error.what();
    }
    Fail(std::string(what) + ": no error was raised");
    return {};
}

void Checks::Note(std::string_view what, const text::AnsiString& value) {
    std::printf("   %s: %s\n", std::string(what).c_str(), Quoted(value).c_str());
    std::fflush(stdout);
}

}  // namespace comtest
