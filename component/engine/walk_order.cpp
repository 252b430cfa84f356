#include "component/engine/walk_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kNoNumber = std::numeric_limits<std::int64_t>::min();

// One key field, read once per record so that sorting compares without parsing.
struct KeyColumn {
    std::size_t offset;
    std::size_t length;
    bool isNumber;
    std::vector<std::int64_t> numbers;  // by record number, for a number field
};

KeyColumn MakeKeyColumn(std::string_view bytes, const dbf::Layout& layout,
                        const std::vector<std::size_t>& records, std::size_t field) {
    const FieldDef& def = layout.fields[field];
    KeyColumn column{
        layout.offsets[field], static_cast<std::size_t>(def.length), def.type == 'N', {}};
    if (column.isNumber) {
        column.numbers.assign(layout.recordCount, kNoNumber);
        for (std::size_t record : records) {
            std::string_view stored =
                bytes.substr(layout.RecordOffset(record) + column.offset, column.length);
            column.numbers[record] = dbf::StoredNumber(stored).value_or(kNoNumber);
        }
    }
    return column;
}

}  // namespace

std::optional<std::vector<std::size_t>> ParseIndexExpression(const dbf::Layout& layout,
                                                             std::string_view expression) {
    std::vector<std::size_t> fields;
    if (dbf::TrimBlanks(expression).empty()) return fields;
    while (true) {
        std::size_t plus = expression.find('+');
        auto field = dbf::FindField(layout.fields, dbf::TrimBlanks(expression.substr(0, plus)));
        if (!field) return std::nullopt;
        fields.push_back(*field);
        if (plus == std::string_view::npos) return fields;
        expression.remove_prefix(plus + 1);
    }
}

std::vector<std::size_t> WalkOrder(std::string_view bytes, const dbf::Layout& layout,
                                   const std::vector<std::size_t>& keyFields) {
    std::vector<std::size_t> records;
    for (std::size_t record = 0; record < layout.recordCount; ++record) {
        if (bytes[layout.RecordOffset(record)] != dbf::kDeletedFlag) records.push_back(record);
    }
    if (keyFields.empty()) return records;

    std::vector<KeyColumn> columns;
    for (std::size_t field : keyFields) {
        columns.push_back(MakeKeyColumn(bytes, layout, records, field));
    }
    auto less = [&](std::size_t a, std::size_t b) {
        for (const KeyColumn& column : columns) {
            if (column.isNumber) {
                if (column.numbers[a] != column.numbers[b]) {
                    return column.numbers[a] < column.numbers[b];
                }
                continue;
            }
            int order =
                bytes.substr(layout.RecordOffset(a) + column.offset, column.length)
                    .compare(bytes.substr(layout.RecordOffset(b) + column.offset, column.length));
            if (order != 0) return order < 0;
        }
        return false;
    };
    std::stable_sort(records.begin(), records.end(), less);
    return records;
}

}  // namespace engine
