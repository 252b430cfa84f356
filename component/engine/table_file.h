// Whole table files: writing a new one and reading one back complete.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// One field of a table: type 'C' (text) or 'N' (whole number).
struct FieldDef {
    std::string name;
    char type;
    int length;
};

// One record as stored, deleted ones included.
struct RawRecord {
    bool deleted;
    std::vector<std::string> values;
};

struct RawTable {
    std::vector<FieldDef> fields;
    std::vector<RawRecord> records;
};

// Writes a new table file (tablePath + ".DAT"), replacing any file of that name. Values are given
// as they would be to Table::SetValue. EngineError when a field, a value or the write is refused.
void CreateTable(const std::filesystem::path& tablePath, const std::vector<FieldDef>& fields,
                 const std::vector<std::vector<std::string>>& records);

// Every record of tablePath + ".DAT", values as Table::GetValue gives them. EngineError when the
// file cannot be read or is not a valid table.
RawTable ReadTableFile(const std::filesystem::path& tablePath);

}  // namespace engine
