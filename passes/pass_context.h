// What the preview, the replacement pass and the duplicate removal need of the main window.
#pragma once

#include <functional>

#include "data/mem_table.h"
#include "passes/pass_observer.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"

namespace passes {

// What a pass did, counted as it went.
struct PassCounts {
    long firmsChanged = 0;
    long accountsChanged = 0;
    // Delete calls made on duplicate rows.
    long duplicatesDeleted = 0;
    // Bank-account rows left out of the duplicate removal: kind or partner no whole number.
    long rowsSkipped = 0;
};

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
    // A last line for the closing box of a completed pass; empty for none.
    text::AnsiString closingNote = {};
    PassCounts counts = {};
};

}  // namespace passes
