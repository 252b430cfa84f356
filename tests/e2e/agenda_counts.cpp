#include "tests/e2e/agenda_counts.h"

#include <optional>
#include <system_error>
#include <utility>

#include "component/engine/engine_error.h"
#include "component/engine/table_file.h"
#include "text/ansi_text.h"

namespace e2e {

namespace {

// The records of a table and the index of one of its fields; nothing when it cannot be read.
std::optional<std::pair<engine::RawTable, std::size_t>> Read(const std::filesystem::path& table,
                                                             const std::string& field) {
    try {
        engine::RawTable raw = engine::ReadTableFile(table);
        for (std::size_t i = 0; i < raw.fields.size(); ++i) {
            if (text::AnsiSameText(raw.fields[i].name, field)) return {{std::move(raw), i}};
        }
    } catch (const engine::EngineError&) {
    }
    return std::nullopt;
}

std::string Compared(const std::string& code) { return text::AnsiUpperCase(text::Trim(code)); }

}  // namespace

Counts CountCodes(Checks& checks, const std::filesystem::path& folder, const std::string& oldCode,
                  const std::string& newCode) {
    Counts counts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::wstring name = entry.path().filename().wstring();
        if (!entry.is_directory() || !text::AnsiSameText(Utf8(name.substr(0, 7)), "AGENDA.")) {
            continue;
        }
        AgendaCounts& agenda = counts[name];
        auto firms = Read(entry.path() / L"ADRESARF", "KodBanky");
        if (!checks.Expect(firms.has_value(), "reading the firms of " + Utf8(name))) continue;
        for (const engine::RawRecord& record : firms->first.records) {
            if (record.deleted) continue;
            const std::string code = Compared(record.values[firms->second]);
            agenda.firmsAtOld += code == oldCode;
            agenda.firmsAtNew += code == newCode;
        }
        if (auto accounts = Read(entry.path() / L"ADUCBAN", "KodBanky")) {
            for (const engine::RawRecord& record : accounts->first.records) {
                if (record.deleted) continue;
                ++agenda.accounts;
                agenda.accountsAtOld += Compared(record.values[accounts->second]) == oldCode;
            }
        }
    }
    checks.Expect(!counts.empty(), "agendas in " + Utf8(folder.wstring()));
    return counts;
}

}  // namespace e2e
