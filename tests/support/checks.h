// The verdicts of a test program that runs outside GoogleTest: one line per failure under the
// name of its step, a closing count, and the exit code.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

class Checks {
  public:
    // Names the step that the following checks belong to; printed once.
    void Step(std::string_view name);

    bool Expect(bool ok, std::string_view what);
    bool ExpectEqual(long actual, long expected, std::string_view what);
    // UTF-8 texts.
    bool ExpectEqual(const std::string& actual, const std::string& expected, std::string_view what);

    // For the checks that users build on these: one that held, and one that failed with its
    // line, printed as one line whatever line breaks it holds.
    void Pass();
    void Fail(std::string_view line);

    // Prints "N passed, N failed"; the process exit code.
    int Finish() const;

  private:
    std::string step_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace test_support
