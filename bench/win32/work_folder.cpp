/*
 * Keeps a pristine sample folder and a working copy beside it; Restore replaces the copy with a
 * fresh recursive copy and the destructor removes it. Count and TakeOutcome read the copy's tables
 * through AgendaTables, which lists ADRESARF and ADUCBAN in each AGENDA.* folder: Count tallies
 * records, deleted accounts and codes not yet changed, and TakeOutcome keeps each .DAT file's
 * bytes with the header date zeroed.
 */
#include "bench/win32/work_folder.h"

#include <optional>
#include <stdexcept>
#include <system_error>

#include "component/engine/dbf_layout.h"
#include "component/engine/table_file.h"
#include "component/engine/table_file_io.h"
#include "data/file_system.h"
#include "win32/wide_text.h"

namespace bench {
namespace {

bool IsAgendaFolder(const std::filesystem::directory_entry& entry) {
    // The prefix is matched upper-cased, so "agenda.001" counts too.
    return entry.is_directory() &&
           text::AnsiUpperCase(entry.path().filename().string()).starts_with("AGENDA.");
}

}  // namespace

WorkFolder::WorkFolder(std::filesystem::path pristine)
    : pristine_(std::move(pristine)), work_(pristine_) {
    work_ += ".work";
}

WorkFolder::~WorkFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(work_, ignored);
}

void WorkFolder::Restore() const {
    // Removed first because copy without an overwrite option fails on files left by the last run;
    // unlike the destructor, errors here throw.
    std::filesystem::remove_all(work_);
    std::filesystem::copy(pristine_, work_, std::filesystem::copy_options::recursive);
}

text::AnsiString WorkFolder::DataPath() const {
    return win32::Ansi(work_.wstring()) + data::kPathSeparator;
}

std::vector<std::filesystem::path> WorkFolder::AgendaTables() const {
    std::vector<std::filesystem::path> tables;
    for (const auto& entry : std::filesystem::directory_iterator(work_)) {
        if (!IsAgendaFolder(entry)) continue;
        // Paths carry no extension; TakeOutcome appends ".DAT" itself.
        tables.push_back(entry.path() / "ADRESARF");
        tables.push_back(entry.path() / "ADUCBAN");
    }
    if (tables.empty()) throw std::runtime_error("no agenda folder in " + work_.string());
    return tables;
}

TableCounts WorkFolder::Count(std::string_view oldCode) const {
    TableCounts counts;
    for (const std::filesystem::path& table : AgendaTables()) {
        const engine::RawTable raw = engine::ReadTableFile(table);
        const bool accounts = table.filename() == "ADUCBAN";
        const std::optional<std::size_t> code = engine::dbf::FindField(raw.fields, "KodBanky");
        if (!code) throw std::runtime_error("no KodBanky in " + table.string());
        (accounts ? counts.accounts : counts.firms) += raw.records.size();
        for (const engine::RawRecord& record : raw.records) {
            if (record.deleted) {
                counts.deletedAccounts += accounts ? 1 : 0;
            } else if (text::AnsiUpperCase(text::Trim(record.values[*code])) == oldCode) {
                ++counts.oldCodesLeft;
            }
        }
    }
    return counts;
}

Outcome WorkFolder::TakeOutcome() const {
    constexpr std::size_t kDateLength = 3;
    Outcome outcome;
    for (std::filesystem::path table : AgendaTables()) {
        table += ".DAT";
        std::optional<std::string> bytes = engine::ReadSystemFile(table);
        if (!bytes || bytes->size() < engine::dbf::kDateOffset + kDateLength) {
            throw std::runtime_error("cannot read " + table.string());
        }
        // Zeroing the date keeps runs made on different days comparable.
        bytes->replace(engine::dbf::kDateOffset, kDateLength, kDateLength, '\0');
        outcome[table.lexically_relative(work_).generic_string()] = std::move(*bytes);
    }
    return outcome;
}

}  // namespace bench
