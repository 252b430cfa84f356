#include "tests/soak/table_checks.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace soak {
namespace {

bool Matches(const TableBytes& table, std::size_t record, std::size_t codeField,
             const Merge& merge) {
    return text::AnsiUpperCase(text::Trim(table.Value(record, codeField))) == merge.oldCode;
}

void Overwrite(std::string& record, const TableBytes& table, std::size_t field,
               const text::AnsiString& value) {
    record.replace(table.FieldOffset(field), static_cast<std::size_t>(table.FieldDef(field).length),
                   engine::dbf::EncodeValue(table.FieldDef(field), value));
}

std::string Describe(const char* table, std::size_t record, std::string_view bytes) {
    return std::string(table) + " record " + std::to_string(record) + " [" + text::ToUtf8(bytes) +
           "]";
}

// The same header (but for its date), the same number of records, the same end of file.
bool SameFrame(const char* table, const TableBytes& before, const TableBytes& after,
               Findings& findings) {
    if (before.Frame() == after.Frame()) return true;
    findings.Add(std::string(table) + ": header or end of file changed (records " +
                 std::to_string(before.RecordCount()) + " -> " +
                 std::to_string(after.RecordCount()) + ")");
    return false;
}

// Which of two live rows of one partner the duplicate removal meets first: the index order
// Druh+CisPartn+Ucet+KodBanky compares texts by their stored bytes, equal keys in file order.
struct AccountFields {
    std::size_t kind;
    std::size_t partner;
    std::size_t number;
    std::size_t code;
};

bool ComesFirst(const TableBytes& table, const AccountFields& fields, std::size_t a,
                std::size_t b) {
    return std::make_tuple(table.Stored(a, fields.number), table.Stored(a, fields.code), a) <
           std::make_tuple(table.Stored(b, fields.number), table.Stored(b, fields.code), b);
}

}  // namespace

void Findings::Add(const std::string& what) {
    if (quoted_.size() < kQuoted) quoted_.push_back(what);
    ++count_;
}

std::string Findings::Report() const {
    std::string report = std::to_string(count_) + " departures";
    for (const std::string& line : quoted_) report += "\n  " + line;
    return report;
}

std::size_t CheckFirms(const TableBytes& before, const TableBytes& after, const Merge& merge,
                       Findings& findings) {
    if (!SameFrame("ADRESARF", before, after, findings)) return 0;
    const std::size_t code = before.Field("KodBanky");
    const std::size_t bank = before.Field("Banka");
    std::size_t changed = 0;
    for (std::size_t record = 0; record < before.RecordCount(); ++record) {
        std::string expected(before.Record(record));
        if (!before.Deleted(record) && Matches(before, record, code, merge)) {
            Overwrite(expected, before, code, merge.newCode);
            Overwrite(expected, before, bank, merge.bankName);
            ++changed;
        }
        if (after.Record(record) != expected) {
            findings.Add(Describe("ADRESARF", record, after.Record(record)) + ", expected [" +
                         text::ToUtf8(expected) + "]");
        }
    }
    return changed;
}

AccountOutcome CheckAccounts(const TableBytes& before, const TableBytes& after, const Merge& merge,
                             Findings& findings) {
    AccountOutcome outcome;
    if (!SameFrame("ADUCBAN", before, after, findings)) return outcome;
    const AccountFields fields{before.Field("Druh"), before.Field("CisPartn"), before.Field("Ucet"),
                               before.Field("KodBanky")};

    // Rows of kind 0 by partner and account key (case ignored): the live row that holds the key,
    // and the rows deleted as its repeats.
    using Key = std::pair<std::int64_t, text::AnsiString>;
    std::map<Key, std::size_t> holders;
    std::vector<std::pair<Key, std::size_t>> deletedRows;
    for (std::size_t record = 0; record < before.RecordCount(); ++record) {
        std::string expected(before.Record(record));
        if (!before.Deleted(record) && Matches(before, record, fields.code, merge)) {
            Overwrite(expected, before, fields.code, merge.newCode);
            ++outcome.rewritten;
        }
        const std::string_view now = after.Record(record);
        const bool deleted = !before.Deleted(record) && after.Deleted(record);
        if (now.substr(1) != std::string_view(expected).substr(1) ||
            (now[0] != expected[0] && !deleted)) {
            findings.Add(Describe("ADUCBAN", record, now) + ", expected [" +
                         text::ToUtf8(expected) + "]");
            continue;
        }
        if (after.Deleted(record) && !deleted) continue;
        if (Matches(after, record, fields.code, merge)) {
            findings.Add(Describe("ADUCBAN", record, now) + " still holds the old code");
        }
        std::optional<std::int64_t> kind = after.Number(record, fields.kind);
        std::optional<std::int64_t> partner = after.Number(record, fields.partner);
        if (kind != 0 || !partner) {
            if (deleted) findings.Add(Describe("ADUCBAN", record, now) + " deleted, not kind 0");
            continue;
        }
        Key key{*partner, text::AnsiUpperCase(after.Value(record, fields.number) + "/" +
                                              after.Value(record, fields.code))};
        if (deleted) {
            deletedRows.emplace_back(std::move(key), record);
            continue;
        }
        auto [holder, added] = holders.emplace(std::move(key), record);
        if (!added) {
            findings.Add(Describe("ADUCBAN", record, now) + " repeats the live record " +
                         std::to_string(holder->second));
        }
    }

    for (const auto& [key, record] : deletedRows) {
        auto holder = holders.find(key);
        if (holder == holders.end()) {
            findings.Add(Describe("ADUCBAN", record, after.Record(record)) +
                         " deleted, but no live row holds its account");
        } else if (!ComesFirst(after, fields, holder->second, record)) {
            findings.Add(Describe("ADUCBAN", record, after.Record(record)) +
                         " deleted, though it comes before the kept record " +
                         std::to_string(holder->second));
        }
    }
    outcome.deleted = deletedRows.size();
    return outcome;
}

}  // namespace soak
