#include "component/engine/walk_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::int64_t kNoNumber = std::numeric_limits<std::int64_t>::min();

// One key field. A sort reads its numbers once per record, so that comparing parses nothing; a
// single lookup parses the few it compares.
struct KeyColumn {
    std::size_t offset;
    std::size_t length;
    bool isNumber;
    std::vector<std::int64_t> numbers;  // by record number, when read ahead

    std::string_view Stored(std::string_view bytes, const dbf::Layout& layout,
                            std::size_t record) const {
        return bytes.substr(layout.RecordOffset(record) + offset, length);
    }

    std::int64_t Number(std::string_view bytes, const dbf::Layout& layout,
                        std::size_t record) const {
        if (!numbers.empty()) return numbers[record];
        return dbf::StoredNumber(Stored(bytes, layout, record)).value_or(kNoNumber);
    }
};

std::vector<KeyColumn> KeyColumns(const dbf::Layout& layout,
                                  const std::vector<std::size_t>& keyFields) {
    std::vector<KeyColumn> columns;
    for (std::size_t field : keyFields) {
        const FieldDef& def = layout.fields[field];
        columns.push_back(
            {layout.offsets[field], static_cast<std::size_t>(def.length), def.type == 'N', {}});
    }
    return columns;
}

void ReadNumbersAhead(std::vector<KeyColumn>& columns, std::string_view bytes,
                      const dbf::Layout& layout, const std::vector<std::size_t>& records) {
    for (KeyColumn& column : columns) {
        if (!column.isNumber) continue;
        std::vector<std::int64_t> numbers(layout.recordCount, kNoNumber);
        for (std::size_t record : records) numbers[record] = column.Number(bytes, layout, record);
        column.numbers = std::move(numbers);
    }
}

// Below, at or above 0 as record a's key is lower than, equal to or higher than record b's.
int CompareKeys(const std::vector<KeyColumn>& columns, std::string_view bytes,
                const dbf::Layout& layout, std::size_t a, std::size_t b) {
    for (const KeyColumn& column : columns) {
        if (column.isNumber) {
            const std::int64_t first = column.Number(bytes, layout, a);
            const std::int64_t second = column.Number(bytes, layout, b);
            if (first != second) return first < second ? -1 : 1;
            continue;
        }
        const int order = column.Stored(bytes, layout, a).compare(column.Stored(bytes, layout, b));
        if (order != 0) return order;
    }
    return 0;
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

    std::vector<KeyColumn> columns = KeyColumns(layout, keyFields);
    ReadNumbersAhead(columns, bytes, layout, records);
    std::stable_sort(records.begin(), records.end(), [&](std::size_t a, std::size_t b) {
        return CompareKeys(columns, bytes, layout, a, b) < 0;
    });
    return records;
}

bool SameKey(const dbf::Layout& layout, const std::vector<std::size_t>& keyFields,
             std::string_view record, std::string_view other) {
    return std::all_of(keyFields.begin(), keyFields.end(), [&](std::size_t field) {
        const auto length = static_cast<std::size_t>(layout.fields[field].length);
        return record.substr(layout.offsets[field], length) ==
               other.substr(layout.offsets[field], length);
    });
}

std::size_t PlaceInWalk(std::string_view bytes, const dbf::Layout& layout,
                        const std::vector<std::size_t>& keyFields,
                        const std::vector<std::size_t>& walk, std::size_t record) {
    const std::vector<KeyColumn> columns = KeyColumns(layout, keyFields);
    const auto place = std::lower_bound(
        walk.begin(), walk.end(), record, [&](std::size_t met, std::size_t sought) {
            const int order = CompareKeys(columns, bytes, layout, met, sought);
            return order < 0 || (order == 0 && met < sought);
        });
    return static_cast<std::size_t>(place - walk.begin());
}

}  // namespace engine
