// Deletes the bank-account rows of kind 0 that repeat an earlier account of the same partner.
#pragma once

#include "data/mem_table.h"
#include "passes/progress_counter.h"
#include "tableaccess/bftable.h"

namespace passes {

struct RemovalOutcome {
    // False when the walk took more steps than the table has rows: the component kept a row it
    // was asked to delete, or its walk does not end.
    bool completed = true;
    long deleted = 0;
    // Rows whose Druh, or for kind 0 whose CisPartn, is no whole number; they take no part.
    long skipped = 0;
};

// Walks the open ADUCBAN table in the order of its index "Druh+CisPartn+Ucet+KodBanky"; the first
// row of each account key of a partner stays. `recordCount` is what RecordCount gave when the
// table was opened: the walk makes at most one step (Next or Delete) more than that. Each step is
// counted in `progress`. Leaves the table open.
// Each deleted row is told to `observer`.
RemovalOutcome RemoveDuplicateAccounts(tableaccess::TBFTable& table, data::MemTable& seenKeys,
                                       long recordCount, ProgressCounter& progress,
                                       PassObserver& observer);

}  // namespace passes
