// Number fields as a table-access component may give them: " 12", "+1", "12.00", "12,00".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace passes {

// The whole number a field's text holds: after trimming blanks, an optional sign, digits, and
// optionally a decimal point or comma followed only by zeros. Nothing for any other text (empty,
// "1.5", "x") or for a number outside the 32-bit range.
std::optional<std::int32_t> WholeNumber(std::string_view fieldText);

}  // namespace passes
