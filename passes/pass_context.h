// What the replacement pass and the duplicate removal need of the main window.
#pragma once

#include <functional>

#include "data/mem_table.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"
#include "ui/services.h"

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
    ui::Services& services;
    // Ends with the path separator.
    text::AnsiString dataPath;
    // The code fields as typed.
    text::AnsiString oldCodeField;
    text::AnsiString newCodeField;
    // The bank name field, read each time it is written.
    std::function<text::AnsiString()> bankName;
    std::function<void(const text::AnsiString&)> setStatus;
    PassCounts counts = {};
};

}  // namespace passes
