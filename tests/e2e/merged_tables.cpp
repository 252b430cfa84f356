#include "tests/e2e/merged_tables.h"

#include <vector>

#include "component/engine/engine_error.h"
#include "text/ansi_text.h"

namespace e2e {

namespace {

// `Druh "0", CisPartn "2", ...`, or "deleted" before it.
std::string Describe(const engine::RawTable& table, const engine::RawRecord& record) {
    std::string line = record.deleted ? "deleted " : "";
    for (std::size_t i = 0; i < record.values.size() && i < table.fields.size(); ++i) {
        if (i > 0) line += ", ";
        line += table.fields[i].name + " \"" + text::ToUtf8(record.values[i]) + "\"";
    }
    return line;
}

std::optional<std::size_t> CodeField(const engine::RawTable& table) {
    for (std::size_t i = 0; i < table.fields.size(); ++i) {
        if (text::AnsiSameText(table.fields[i].name, "KodBanky")) return i;
    }
    return std::nullopt;
}

void ExpectNoOldCodeIn(Checks& checks, const std::string& what, const std::string& name,
                       const engine::RawTable& table, const std::string& oldCode) {
    const std::optional<std::size_t> code = CodeField(table);
    if (!checks.Expect(code.has_value(), name + " has a field KodBanky")) return;
    std::vector<std::string> holding;
    for (const engine::RawRecord& record : table.records) {
        if (!record.deleted &&
            text::AnsiUpperCase(text::Trim(record.values[*code])) == text::Cz(oldCode)) {
            holding.push_back(Describe(table, record));
        }
    }
    std::string line = what + ": " + std::to_string(holding.size()) + " of " +
                       std::to_string(LiveRecords(table)) + " live rows of " + name +
                       " still hold the old code " + oldCode + ", none may";
    for (const std::string& row : holding) line += "; " + row;
    checks.Expect(holding.empty(), line);
}

void ExpectSameTable(Checks& checks, const std::string& what, const std::string& name,
                     const engine::RawTable& found, const std::string& expectedWhat,
                     const engine::RawTable& expected) {
    checks.ExpectEqual(
        static_cast<long>(found.records.size()), static_cast<long>(expected.records.size()),
        what + ": records in " + name + ", deleted ones included, as " + expectedWhat + " leaves");
    std::string differing;
    long count = 0;
    for (std::size_t i = 0; i < found.records.size() && i < expected.records.size(); ++i) {
        const engine::RawRecord& mine = found.records[i];
        const engine::RawRecord& theirs = expected.records[i];
        if (mine.deleted == theirs.deleted && mine.values == theirs.values) continue;
        ++count;
        differing += "; record " + std::to_string(i + 1) + " is " + Describe(found, mine) +
                     ", after " + expectedWhat + " " + Describe(expected, theirs);
    }
    checks.Expect(count == 0, what + ": " + std::to_string(count) + " records of " + name +
                                  " differ from what " + expectedWhat + " leaves" + differing);
}

}  // namespace

std::optional<AgendaTables> ReadAgendaTables(Checks& checks,
                                             const std::filesystem::path& agendaFolder) {
    try {
        return AgendaTables{engine::ReadTableFile(agendaFolder / L"ADRESARF"),
                            engine::ReadTableFile(agendaFolder / L"ADUCBAN")};
    } catch (const engine::EngineError& error) {
        checks.Expect(false, "reading the tables of " + Utf8(agendaFolder.wstring()) + ": " +
                                 text::ToUtf8(error.what()));
        return std::nullopt;
    }
}

long LiveRecords(const engine::RawTable& table) {
    long live = 0;
    for (const engine::RawRecord& record : table.records) live += record.deleted ? 0 : 1;
    return live;
}

void ExpectNoOldCode(Checks& checks, const std::string& what, const AgendaTables& tables,
                     const std::string& oldCode) {
    ExpectNoOldCodeIn(checks, what, "ADRESARF", tables.firms, oldCode);
    ExpectNoOldCodeIn(checks, what, "ADUCBAN", tables.accounts, oldCode);
}

void ExpectSameTables(Checks& checks, const std::string& what, const AgendaTables& found,
                      const std::string& expectedWhat, const AgendaTables& expected) {
    ExpectSameTable(checks, what, "ADRESARF", found.firms, expectedWhat, expected.firms);
    ExpectSameTable(checks, what, "ADUCBAN", found.accounts, expectedWhat, expected.accounts);
}

}  // namespace e2e
