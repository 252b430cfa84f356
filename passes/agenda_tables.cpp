#include "passes/agenda_tables.h"

#include "data/file_system.h"

namespace passes {

using text::AnsiString;
using text::Cz;

AnsiString NormalisedCode(const AnsiString& code) { return text::AnsiUpperCase(text::Trim(code)); }

AnsiString AgendaFolder(const AnsiString& dataPath, const AnsiString& ext) {
    return dataPath + "AGENDA." + ext + data::kPathSeparator;
}

AnsiString MissingAddressBookWarning(const AnsiString& name, const AnsiString& ext) {
    return Cz("Agenda ") + name + " (" + ext +
           Cz(") neobsahuje adresář firem. Tato agenda bude vynechána ze zpracování.");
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
