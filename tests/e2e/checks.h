// The driver's verdicts: one clear line per failure, a closing count, and the exit code.
#pragma once

#include <string>

namespace e2e {

std::string Utf8(const std::wstring& text);

class Checks {
  public:
    // Names the step that the following checks belong to; printed once.
    void Step(const std::string& name);

    bool Expect(bool ok, const std::string& what);
    bool ExpectEqual(const std::wstring& actual, const std::wstring& expected,
                     const std::string& what);
    bool ExpectEqual(long actual, long expected, const std::string& what);

    // Prints "N passed, N failed" and returns the process exit code.
    int Finish() const;

  private:
    void Fail(const std::string& line);

    std::string step_;
    int passed_ = 0;
    int failed_ = 0;
};

}  // namespace e2e
