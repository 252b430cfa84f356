// What the preview, the replacement pass and the duplicate removal need of the main window.
#pragma once

#include <functional>

#include "data/mem_table.h"
#include "passes/pass_counts.h"
#include "passes/pass_observer.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"

namespace passes {

struct PassContext {
    tableaccess::TBFTable& table;
    // mtSeznamAgend: Nazev, Checked, Ext.
    data::MemTable& agendas;
    // mtDuplicity: Ucet.
    data::MemTable& seenKeys;
    PassObserver& observer;
    // Ends with the path separator.
    text::AnsiString dataPath;
    // The code fields as typed.
    text::AnsiString oldCodeField;
    text::AnsiString newCodeField;
    // The bank name field, read each time it is written.
    std::function<text::AnsiString()> bankName;
    // False when a preview has already warned of the agendas without an address book.
    bool warnMissingAddressBook = true;
    // The records the pass will visit, as a preview counted them; 0 when not known.
    long progressTotal = 0;
    PassCounts counts = {};
};

}  // namespace passes
