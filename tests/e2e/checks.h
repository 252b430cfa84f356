// The driver's verdicts: the shared collector, with the wide texts that windows hold.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/checks.h"

namespace e2e {

std::string Utf8(const std::wstring& text);

class Checks : public test_support::Checks {
  public:
    using test_support::Checks::ExpectEqual;
    // Printed as UTF-8.
    bool ExpectEqual(const std::wstring& actual, const std::wstring& expected,
                     std::string_view what);
};

}  // namespace e2e
