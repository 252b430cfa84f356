#include "passes/duplicate_removal.h"

namespace passes {

RemovalOutcome RemoveDuplicateAccounts(tableaccess::TBFTable& table, DuplicateRule& rule,
                                       const CodeMatch& codes, long recordCount,
                                       ProgressCounter& progress, PassObserver& observer) {
    RemovalOutcome outcome;
    rule.Start();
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
        const text::AnsiString code = table.Value("KodBanky");
        const AccountRow row = ReadAccountRow(table);
        if (row.skipped) ++outcome.skipped;
        // A row that still holds the old code takes part once it is rewritten: as it stands it
        // could repeat, or be repeated by, a row that the rewrite changes as well.
        if (codes.Pending(code)) {
            ++outcome.pending;
        } else if (row.partnerNumber) {
            const text::AnsiString account = table.Value("Ucet");
            if (rule.Repeats(*row.partnerNumber, account, code)) {
                // Any result but "none follows" goes on with the row that is now current.
                result = table.Delete();
                ++outcome.deleted;
                observer.AccountDeleted(row.kind, row.partner, account, code);
                continue;
            }
        }
        result = table.Next();
    } while (result != tableaccess::kNoRecordFollows);
    return outcome;
}

}  // namespace passes
