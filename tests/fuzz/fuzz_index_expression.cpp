// Any bytes as an index expression (the first line) over a table whose records are the rest of the
// input: each record's flag byte live or deleted by its lowest bit, its field bytes as they come,
// so number fields may hold anything. ParseIndexExpression names the fields that a plain reading
// of the expression names ("+" between names, blanks around them, letter case ignored), or none
// when one is no field. The walk under it holds every live record once, ordered by those fields
// in turn (numbers by value, an empty or unreadable one first; texts by their bytes), equal keys
// in physical order; and a table opened on those bytes walks the same after SetIndex.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/engine/dbf_layout.h"
#include "component/engine/engine.h"
#include "component/engine/walk_order.h"
#include "tests/fuzz/memory_table.h"

namespace {

using engine::dbf::Layout;

const std::vector<engine::FieldDef> kFields = {
    {"Druh", 'N', 2}, {"CisPartn", 'N', 6}, {"Ucet", 'C', 6}, {"KodBanky", 'C', 4}};

void Expect(bool condition) {
    if (!condition) std::abort();
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

std::optional<std::vector<std::size_t>> NamedFields(std::string_view expression) {
    std::vector<std::size_t> named;
    if (Trimmed(expression).empty()) return named;
    std::size_t start = 0;
    while (true) {
        const std::size_t plus = expression.find('+', start);
        const std::string_view name = Trimmed(expression.substr(start, plus - start));
        std::optional<std::size_t> field;
        for (std::size_t i = 0; i < kFields.size() && !field; ++i) {
            if (SameName(kFields[i].name, name)) field = i;
        }
        if (!field) return std::nullopt;
        named.push_back(*field);
        if (plus == std::string_view::npos) return named;
        start = plus + 1;
    }
}

// A number field's value: blanks around an optional minus and at least one digit; none else.
std::optional<std::int64_t> Number(std::string_view stored) {
    std::string_view digits = Trimmed(stored);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    std::int64_t value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

// -1, 0 or 1 as record a's key sorts before, with or after record b's.
int CompareKeys(std::string_view bytes, const Layout& layout,
                const std::vector<std::size_t>& keyFields, std::size_t a, std::size_t b) {
    for (std::size_t field : keyFields) {
        const std::size_t length = static_cast<std::size_t>(kFields[field].length);
        const std::string_view x =
            bytes.substr(layout.RecordOffset(a) + layout.offsets[field], length);
        const std::string_view y =
            bytes.substr(layout.RecordOffset(b) + layout.offsets[field], length);
        if (kFields[field].type == 'N') {
            const std::optional<std::int64_t> m = Number(x);
            const std::optional<std::int64_t> n = Number(y);
            if (m != n) return !m || (n && *m < *n) ? -1 : 1;
        } else if (const int order = x.compare(y); order != 0) {
            return order < 0 ? -1 : 1;
        }
    }
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos) return 0;
    const std::string_view expression = input.substr(0, lineEnd);

    std::string bytes = engine::dbf::EncodeHeader(kFields, 0);
    const std::size_t headerLength = bytes.size();
    std::size_t recordLength = 1;
    for (const engine::FieldDef& field : kFields) recordLength += field.length;
    std::string_view records = input.substr(lineEnd + 1);
    std::size_t count = 0;
    for (; records.size() >= recordLength && count < 64; ++count) {
        std::string record(records.substr(0, recordLength));
        record[0] = (record[0] & 1) ? engine::dbf::kDeletedFlag : engine::dbf::kLiveFlag;
        bytes += record;
        records.remove_prefix(recordLength);
    }
    bytes += engine::dbf::kEndOfFile;
    // The header counts the records only now that they are known.
    for (std::size_t i = 0; i < 4; ++i) bytes[4 + i] = static_cast<char>(count >> (8 * i));
    Expect(bytes.size() == headerLength + count * recordLength + 1);

    const Layout layout = engine::dbf::ParseLayout(bytes, "FUZZ.DAT");
    const std::optional<std::vector<std::size_t>> keyFields =
        engine::ParseIndexExpression(layout, expression);
    Expect(keyFields == NamedFields(expression));

    auto file = std::make_shared<std::string>(bytes);
    engine::Table table(fuzz_support::MemoryOpener(file));
    Expect(table.Open("FUZZ") == 0);
    const long set = table.SetIndex(expression);
    Expect((set == 0) == keyFields.has_value());
    if (!keyFields) return 0;

    const std::vector<std::size_t> walk = engine::WalkOrder(bytes, layout, *keyFields);
    std::vector<std::size_t> live;
    for (std::size_t record = 0; record < count; ++record) {
        if (bytes[layout.RecordOffset(record)] == engine::dbf::kLiveFlag) live.push_back(record);
    }
    Expect(walk.size() == live.size());
    for (const std::size_t record : walk) {
        Expect(record < count && bytes[layout.RecordOffset(record)] == engine::dbf::kLiveFlag);
    }
    for (std::size_t i = 1; i < walk.size(); ++i) {
        const int order = CompareKeys(bytes, layout, *keyFields, walk[i - 1], walk[i]);
        Expect(order < 0 || (order == 0 && walk[i - 1] < walk[i]));
    }

    std::size_t at = 0;
    for (long result = table.First(); result == 0; result = table.Next(), ++at) {
        Expect(at < walk.size());
        const std::string_view stored =
            std::string_view(bytes).substr(layout.RecordOffset(walk[at]), recordLength);
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const std::string_view value = stored.substr(layout.offsets[i], kFields[i].length);
            Expect(table.GetValue(kFields[i].name) == engine::dbf::DecodeValue(kFields[i], value));
        }
    }
    Expect(at == walk.size());
    return 0;
}
