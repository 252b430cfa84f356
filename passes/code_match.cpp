#include "passes/code_match.h"

namespace passes {

bool CodeMatch::Matches(std::string_view code) const {
    std::size_t begin = 0;
    std::size_t end = code.size();
    while (begin < end && static_cast<unsigned char>(code[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(code[end - 1]) <= 32) --end;
    const std::string_view trimmed = code.substr(begin, end - begin);
    // Most codes differ in length or are the old code as it stands; only the rest is upper-cased.
    if (trimmed.size() != oldCode_.size()) return false;
    if (trimmed == oldCode_) return true;
    return text::AnsiUpperCase(trimmed) == oldCode_;
}

}  // namespace passes
