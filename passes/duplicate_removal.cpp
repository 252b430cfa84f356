#include "passes/duplicate_removal.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace passes {
namespace {

constexpr long kNoRowFollows = 1;

// A field's value as a whole number; nothing when it holds none.
std::optional<std::int64_t> AsNumber(const text::AnsiString& value) {
    text::AnsiString trimmed = text::Trim(value);
    std::int64_t number = 0;
    auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
    if (error != std::errc() || end != trimmed.data() + trimmed.size() || trimmed.empty()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

RemovalResult RemoveDuplicateAccounts(tableaccess::TBFTable& table, data::MemTable& seenKeys) {
    seenKeys.Empty();
    std::int64_t lastPartner = -1;
    table.First();
    long result = 0;
    do {
        // A row whose kind or partner is not a number is not compared: it is never deleted.
        std::optional<std::int64_t> kind = AsNumber(table.Value("Druh"));
        std::optional<std::int64_t> partner =
            kind == 0 ? AsNumber(table.Value("CisPartn")) : std::nullopt;
        if (!partner) {
            result = table.Next();
            continue;
        }
        if (*partner != lastPartner) seenKeys.Empty();
        lastPartner = *partner;
        text::AnsiString key = table.Value("Ucet") + "/" + table.Value("KodBanky");
        if (seenKeys.Locate("Ucet", key)) {
            result = table.Delete();
            // A Delete that neither removed the row nor ended the walk would meet the same row
            // again and again.
            if (result != 0 && result != kNoRowFollows) return RemovalResult::DeleteFailed;
        } else {
            seenKeys.Append();
            seenKeys.SetString("Ucet", key);
            seenKeys.Post();
            result = table.Next();
        }
    } while (result != kNoRowFollows);
    return RemovalResult::Done;
}

}  // namespace passes
