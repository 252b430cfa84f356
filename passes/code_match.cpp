#include "passes/code_match.h"

namespace passes {

bool CodeMatch::Matches(std::string_view code) const {
    const std::string_view trimmed = text::TrimmedView(code);
    // Most codes differ in length or in a digit, which upper-casing leaves as it is; only codes
    // that may differ in the case of a letter are upper-cased, under the user's locale.
    if (trimmed.size() != oldCode_.size()) return false;
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        const bool asciiLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (c != oldCode_[i] && static_cast<unsigned char>(c) < 0x80 && !asciiLetter) return false;
    }
    return trimmed == oldCode_ || text::AnsiUpperCase(trimmed) == oldCode_;
}

}  // namespace passes
