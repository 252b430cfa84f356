#include "passes/agenda_tables.h"

#include "data/data_folder.h"

namespace passes {

using text::AnsiString;
using text::Cz;

AnsiString NormalisedCode(const AnsiString& code) { return text::AnsiUpperCase(text::Trim(code)); }

AnsiString MissingAddressBookWarning(const AnsiString& name, const AnsiString& ext) {
    return Cz("Agenda ") + data::AgendaTitle(name, ext) +
           Cz(" neobsahuje adresář firem. Tato agenda bude vynechána ze zpracování.");
}

bool OpenTable(tableaccess::TBFTable& table, PassObserver& observer, const AnsiString& tablePath) {
    table.CloseIfOpen();
    if (table.OpenAndMark(tablePath)) return true;
    observer.Stopped(tableaccess::OpenErrorText(tablePath));
    return false;
}

bool SetAccountIndex(tableaccess::TBFTable& table, PassObserver& observer,
                     const AnsiString& tablePath) {
    if (table.SetIndex(kAccountIndex) == tableaccess::kSuccess) return true;
    observer.Stopped(Cz("Nastala chyba při nastavení indexu v ") + tablePath + ".DAT");
    table.CloseIfOpen();
    return false;
}

}  // namespace passes
