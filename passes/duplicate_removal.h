// Deletes the bank-account rows of kind 0 that repeat an earlier account of the same partner.
#pragma once

#include "passes/code_match.h"
#include "passes/duplicate_rule.h"
#include "passes/pass_observer.h"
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
    // Rows left that the rewrite has still to change (CodeMatch::Pending), of any kind.
    long pending = 0;
};

// Walks the open ADUCBAN table in the order of its index "Druh+CisPartn+Ucet+KodBanky" and deletes
// each row that `rule` calls a repeat, so the first row of each account key of a partner stays.
// Every row's code is read, so the walk also counts the rows that still hold the old code; those
// are left out until they are rewritten.
// `recordCount` is what RecordCount gave when the table was opened: the walk makes at most one
// step (Next or Delete) more than that. Each step is counted in `progress`, each deleted row told
// to `observer`. Leaves the table open.
RemovalOutcome RemoveDuplicateAccounts(tableaccess::TBFTable& table, DuplicateRule& rule,
                                       const CodeMatch& codes, long recordCount,
                                       ProgressCounter& progress, PassObserver& observer);

}  // namespace passes
