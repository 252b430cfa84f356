#include "tests/e2e/pass_folder.h"

#include "tests/e2e/data_folder.h"
#include "tests/e2e/disk_files.h"

namespace e2e {

const Rows& Banks() {
    static const Rows banks = {
        {"0100", "Komerční banka, a.s."},   {"0300", "Československá obchodní banka, a. s."},
        {"0800", "Česká spořitelna, a.s."}, {"2010", "Fio banka, a.s."},
        {"5500", "Raiffeisenbank a.s."},    {"6100", "Equa bank a.s."},
    };
    return banks;
}

std::filesystem::path FirmsTable(const std::filesystem::path& folder, const AgendaData& agenda) {
    return folder / agenda.folder / L"ADRESARF";
}

std::filesystem::path AccountsTable(const std::filesystem::path& folder, const AgendaData& agenda) {
    return folder / agenda.folder / L"ADUCBAN";
}

bool MakePassFolder(Checks& checks, const std::filesystem::path& folder,
                    const std::vector<AgendaData>& agendas) {
    if (!checks.Expect(RemoveTree(folder), "emptying " + Utf8(folder.wstring())) ||
        !checks.Expect(MakeFolders(folder), "making " + Utf8(folder.wstring()))) {
        return false;
    }
    bool made = WriteTable(checks, folder / L"BANKY",
                           {{{"Kod", 'C', 4}, {"Nazev", 'C', static_cast<int>(kBankNameLength)}},
                            Banks()}) &&
                WriteTable(checks, folder / L"PRISTUP",
                           {{{"Jmeno", 'C', 20}, {"Prava", 'N', 4}}, {{"Správce", "9999"}}});
    for (const AgendaData& agenda : agendas) {
        if (!made) break;
        const std::filesystem::path agendaFolder = folder / agenda.folder;
        made = checks.Expect(MakeFolders(agendaFolder), "making " + Utf8(agendaFolder.wstring())) &&
               checks.Expect(WriteAgendaIni(agendaFolder.wstring(), agenda.company),
                             "writing the AGENDA.INI of " + Utf8(agenda.folder));
        if (made && agenda.firms) {
            made = WriteTable(checks, FirmsTable(folder, agenda),
                              {{{"CisFirmy", 'N', 8},
                                {"Nazev", 'C', 50},
                                {"KodBanky", 'C', 11},
                                {"Banka", 'C', 50}},
                               *agenda.firms});
        }
        if (made && agenda.accounts) {
            made = WriteTable(
                checks, AccountsTable(folder, agenda),
                {{{"Druh", 'N', 2}, {"CisPartn", 'N', 8}, {"Ucet", 'C', 30}, {"KodBanky", 'C', 11}},
                 *agenda.accounts});
        }
    }
    return made;
}

}  // namespace e2e
