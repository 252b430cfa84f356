// The calls the wizard makes of the table-access component, by kind, for the benchmark's record
// of a pass and its breakdown of where the time goes.
#pragma once

#include <array>
#include <cstddef>

namespace bench {

enum class Op { Open, Close, RecordCount, First, Next, Save, GetValue, SetValue, Delete, SetIndex };

inline constexpr std::size_t kOpCount = 10;

inline constexpr std::array<const char*, kOpCount> kOpNames = {
    "Open", "Close",        "RecordCount",   "First",  "Next",
    "Save", "Value (read)", "Value (write)", "Delete", "SetIndex"};

inline constexpr std::size_t Index(Op op) { return static_cast<std::size_t>(op); }

}  // namespace bench
