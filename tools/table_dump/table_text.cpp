#include "tools/table_dump/table_text.h"

#include <cstdio>

#include "component/engine/engine_error.h"
#include "text/ansi_text.h"

namespace table_dump {
namespace {

std::string FieldLine(const engine::FieldDef& field) {
    char line[64];
    std::snprintf(line, sizeof line, "  %-10s %c %3d\n", field.name.c_str(), field.type,
                  field.length);
    return line;
}

}  // namespace

std::string FormatTable(const engine::RawTable& table) {
    std::size_t deleted = 0;
    for (const engine::RawRecord& record : table.records) deleted += record.deleted ? 1 : 0;
    std::string out = "Fields (" + std::to_string(table.fields.size()) + "):\n";
    for (const engine::FieldDef& field : table.fields) out += FieldLine(field);
    out += "Records (" + std::to_string(table.records.size()) + ", " + std::to_string(deleted) +
           " deleted):\n";
    for (std::size_t i = 0; i < table.records.size(); ++i) {
        const engine::RawRecord& record = table.records[i];
        out += std::to_string(i + 1) + (record.deleted ? " (deleted):" : ":");
        for (std::size_t j = 0; j < record.values.size(); ++j) {
            out += (j == 0 ? " " : " | ") + text::ToUtf8(record.values[j]);
        }
        out += "\n";
    }
    return out;
}

int DumpTable(const std::filesystem::path& tablePath, std::ostream& out, std::ostream& err) {
    try {
        out << FormatTable(engine::ReadTableFile(tablePath));
        return 0;
    } catch (const engine::EngineError& error) {
        err << text::ToUtf8(error.what()) << "\n";
        return 1;
    }
}

}  // namespace table_dump
