// The read-only walk before a run: what the pass will change in each ticked agenda.
#pragma once

#include <vector>

#include "passes/pass_context.h"

namespace passes {

struct AgendaPreview {
    text::AnsiString name;
    text::AnsiString ext;
    // Firms and bank-account rows whose code matches the old code.
    long firms = 0;
    long accounts = 0;
    // Rows the duplicate removal will delete.
    long duplicates = 0;
    // Rows the removal leaves out: kind or partner no whole number.
    long skipped = 0;
    // What RecordCount gave for ADRESARF and ADUCBAN (0 without ADUCBAN).
    long firmRecords = 0;
    long accountRecords = 0;
};

// Walks ADRESARF and ADUCBAN of every ticked agenda that has an address book, in the order of the
// list, writing nothing; warns of the agendas without one. Fills `agendas` and returns 0, or
// returns -1 after telling the user why it stopped. No table is open afterwards.
int PreviewBankCode(PassContext& context, std::vector<AgendaPreview>& agendas);

// True when no agenda has anything the pass would change or delete.
bool NothingToChange(const std::vector<AgendaPreview>& agendas);

// The records the pass will visit: each firm once, twice when some change, each bank-account
// row twice.
long PassProgressTotal(const std::vector<AgendaPreview>& agendas);

}  // namespace passes
