// What the preview and the pass do alike with an agenda's tables.
#pragma once

#include "data/data_folder.h"
#include "passes/pass_observer.h"
#include "tableaccess/bftable.h"
#include "text/ansi_text.h"

namespace passes {

inline constexpr char kAccountIndex[] = "Druh+CisPartn+Ucet+KodBanky";

// A code as the pass compares and writes it: trimmed and upper-cased.
text::AnsiString NormalisedCode(const text::AnsiString& code);

using data::AgendaFolder;

// "Agenda … neobsahuje adresář firem. …": said once per run of an agenda without ADRESARF.
text::AnsiString MissingAddressBookWarning(const text::AnsiString& name,
                                           const text::AnsiString& ext);

// Closes whatever is open and opens the table; when the component refuses, the observer hears
// that the walk stopped.
bool OpenTable(tableaccess::TBFTable& table, PassObserver& observer,
               const text::AnsiString& tablePath);

// Chooses the index of ADUCBAN; when the component refuses, the observer hears that the walk
// stopped, and the table is closed.
bool SetAccountIndex(tableaccess::TBFTable& table, PassObserver& observer,
                     const text::AnsiString& tablePath);

}  // namespace passes
