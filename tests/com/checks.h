// The verdicts of the COM tests: one clear line per failure, a closing count, and the exit code.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "text/ansi_text.h"

namespace comtest {

class Checks {
  public:
    // Runs one group of checks; an error that escapes it fails the group and the next one runs.
    void Group(std::string_view name, const std::function<void()>& checks);

    bool Expect(bool ok, std::string_view what);
    bool ExpectEqual(long actual, long expected, std::string_view what);
    // Windows-1250 texts, printed as UTF-8.
    bool ExpectEqual(const text::AnsiString& actual, const text::AnsiString& expected,
                     std::string_view what);
    // The text of the TableAccessError that `call` must raise; empty, and a failure, when it
    // raises none.
    text::AnsiString ErrorOf(const std::function<void()>& call, std::string_view what);

    // A line for the log that is no verdict.
    void Note(std::string_view what, const text::AnsiString& value);

    // Prints "N passed, N failed"; the process exit code.
    int Finish() const;

  private:
    void Fail(const std::string& line);

    std::string group_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace comtest
