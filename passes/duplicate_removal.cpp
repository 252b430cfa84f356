#include "passes/duplicate_removal.h"

#include <cstdint>
#include <optional>

#include "passes/whole_number.h"

namespace passes {

RemovalOutcome RemoveDuplicateAccounts(tableaccess::TBFTable& table, data::MemTable& seenKeys,
                                       long recordCount, ProgressCounter& progress,
                                       PassObserver& observer) {
    RemovalOutcome outcome;
    seenKeys.Empty();
    std::int64_t lastPartner = -1;
    // Every row takes one step, so a walk past this bound meets some row again: a Delete that
    // failed and kept its row would otherwise be met again and again.
    const long stepLimit = recordCount + 1;
    long steps = 0;
    table.First();
    long result = 0;
    do {
        if (steps++ == stepLimit) {
            outcome.completed = false;
            return outcome;
        }
        progress.Step();
        const text::AnsiString kindText = table.Value("Druh");
        const std::optional<std::int32_t> kind = WholeNumber(kindText);
        const text::AnsiString partnerText = kind == 0 ? table.Value("CisPartn") : "";
        const std::optional<std::int32_t> partner =
            kind == 0 ? WholeNumber(partnerText) : std::nullopt;
        if (!kind || (*kind == 0 && !partner)) ++outcome.skipped;
        if (!partner) {
            result = table.Next();
            continue;
        }
        if (*partner != lastPartner) seenKeys.Empty();
        lastPartner = *partner;
        const text::AnsiString account = table.Value("Ucet");
        const text::AnsiString code = table.Value("KodBanky");
        const text::AnsiString key = account + "/" + code;
        if (seenKeys.Locate("Ucet", key)) {
            // Any result but "none follows" goes on with the row that is now current.
            result = table.Delete();
            ++outcome.deleted;
            observer.AccountDeleted(kindText, partnerText, account, code);
        } else {
            seenKeys.Append();
            seenKeys.SetString("Ucet", key);
            seenKeys.Post();
            result = table.Next();
        }
    } while (result != tableaccess::kNoRecordFollows);
    return outcome;
}

}  // namespace passes
