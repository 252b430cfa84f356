#include "passes/whole_number.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "text/ansi_text.h"

namespace passes {

std::optional<std::int32_t> WholeNumber(std::string_view fieldText) {
    std::string_view rest = text::TrimmedView(fieldText);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    const std::string_view digits = rest.substr(0, rest.find_first_of(".,"));
    if (digits.size() < rest.size()) {
        const std::string_view fraction = rest.substr(digits.size() + 1);
        if (!std::all_of(fraction.begin(), fraction.end(), [](char c) { return c == '0'; })) {
            return std::nullopt;
        }
    }
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int32_t>::max();
    if (error != std::errc() || magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
    return static_cast<std::int32_t>(negative ? -static_cast<std::int64_t>(magnitude)
                                              : static_cast<std::int64_t>(magnitude));
}

}  // namespace passes
