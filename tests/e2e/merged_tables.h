// What a run that merged one bank code into another must leave in an agenda's two tables, read
// straight from their files: no live row with the old code, and the same records as another run
// over the same tables.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "component/engine/table_file.h"
#include "tests/e2e/checks.h"

namespace e2e {

struct AgendaTables {
    engine::RawTable firms;     // ADRESARF
    engine::RawTable accounts;  // ADUCBAN
};

// Nothing, after a failed check, when a table cannot be read.
std::optional<AgendaTables> ReadAgendaTables(Checks& checks,
                                             const std::filesystem::path& agendaFolder);

// Live records of the table.
long LiveRecords(const engine::RawTable& table);

// A live row whose KodBanky, trimmed and in upper case, is `oldCode` fails the check, which
// names how many there are and each of them. `what` names the run.
void ExpectNoOldCode(Checks& checks, const std::string& what, const AgendaTables& tables,
                     const std::string& oldCode);

// Record by record, deleted ones included; each record that differs is named with both versions.
void ExpectSameTables(Checks& checks, const std::string& what, const AgendaTables& found,
                      const std::string& expectedWhat, const AgendaTables& expected);

}  // namespace e2e
