// What the replacement pass and the duplicate removal need of the main window.
#pragma once

#include <functional>

#include "data/mem_table.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"
#include "ui/services.h"

namespace passes {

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
};

// Closes the open table, if any, and clears the open flag.
void CloseTable(tableaccess::TBFTable& table);

}  // namespace passes
