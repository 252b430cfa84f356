// The verdicts of the COM tests: the shared collector, with groups that survive an error,
// Windows-1250 texts and the errors of the table-access client.
#pragma once

#include <functional>
#include <string_view>

#include "tests/support/checks.h"
#include "text/ansi_text.h"

namespace comtest {

class Checks : public test_support::Checks {
  public:
    using test_support::Checks::ExpectEqual;

    // Runs one group of checks; an error that escapes it fails the group and the next one runs.
    void Group(std::string_view name, const std::function<void()>& checks);

    // Windows-1250 texts, printed as UTF-8; in place of the collector's UTF-8 comparison.
    bool ExpectEqual(const text::AnsiString& actual, const text::AnsiString& expected,
                     std::string_view what);
    // The text of the TableAccessError that `call` must raise; empty, and a failure, when it
    // raises none.
    text::AnsiString ErrorOf(const std::function<void()>& call, std::string_view what);

    // A line for the log that is no verdict.
    void Note(std::string_view what, const text::AnsiString& value);
};

}  // namespace comtest
