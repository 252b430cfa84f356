// A table file as text for people: its fields, then one line per record.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "component/engine/table_file.h"

namespace table_dump {

// UTF-8 text: a line per field (name, type, length), then a line per record with its number, its
// values joined by " | ", and "(deleted)" after the number of a deleted one.
std::string FormatTable(const engine::RawTable& table);

// Writes FormatTable of tablePath + ".DAT" to `out`: 0. When the file cannot be read or is not a
// valid table, writes the engine's description (as UTF-8) to `err`: 1.
int DumpTable(const std::filesystem::path& tablePath, std::ostream& out, std::ostream& err);

}  // namespace table_dump
