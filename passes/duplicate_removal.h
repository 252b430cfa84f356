// Deletes the bank-account rows of kind 0 that repeat an earlier account of the same partner.
#pragma once

#include "data/mem_table.h"
#include "tableaccess/bftable.h"

namespace passes {

enum class RemovalResult { Done, DeleteFailed };

// Walks the open ADUCBAN table in the order of its index "Druh+CisPartn+Ucet+KodBanky"; the first
// row of each account key of a partner stays. Stops at a Delete that fails, leaving the table open.
RemovalResult RemoveDuplicateAccounts(tableaccess::TBFTable& table, data::MemTable& seenKeys);

}  // namespace passes
