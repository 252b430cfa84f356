// The data folders of the scenarios that run the replacement pass: the bank table, the probe
// table and agendas with their address books, all written through the component's engine.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/checks.h"
#include "tests/e2e/test_tables.h"

namespace e2e {

struct AgendaData {
    std::wstring folder;  // "Agenda.001"
    std::wstring company;
    std::optional<Rows> firms;     // ADRESARF: CisFirmy, Nazev, KodBanky, Banka
    std::optional<Rows> accounts;  // ADUCBAN: Druh, CisPartn, Ucet, KodBanky
};

// The length of BANKY's field Nazev.
inline constexpr std::size_t kBankNameLength = 50;

// The banks of BANKY, in their order there: Kod, Nazev.
const Rows& Banks();

// Empties the folder and writes BANKY, PRISTUP and the agendas into it.
bool MakePassFolder(Checks& checks, const std::filesystem::path& folder,
                    const std::vector<AgendaData>& agendas);

std::filesystem::path FirmsTable(const std::filesystem::path& folder, const AgendaData& agenda);
std::filesystem::path AccountsTable(const std::filesystem::path& folder, const AgendaData& agenda);

}  // namespace e2e
