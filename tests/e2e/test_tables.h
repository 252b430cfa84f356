// Table files that a scenario writes into its data folder through the component's engine, and
// what it reads back from them afterwards.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "component/engine/table_file.h"
#include "tests/e2e/checks.h"

namespace e2e {

// Values in UTF-8, as the source writes them; the files hold Windows-1250.
using Rows = std::vector<std::vector<std::string>>;

struct TableData {
    std::vector<engine::FieldDef> fields;
    Rows rows;
};

// Writes tablePath + ".DAT"; a refusal of the engine is a failed check.
bool WriteTable(Checks& checks, const std::filesystem::path& tablePath, const TableData& table);

// The live records of tablePath + ".DAT" in physical order must be `live`, and the file must
// hold `stored` records, deleted ones included (nothing appended, nothing packed away).
void ExpectTable(Checks& checks, const std::filesystem::path& tablePath, const Rows& live,
                 std::size_t stored);

// Every file under a folder with its bytes, by its path relative to the folder; a file that
// cannot be read is a failed check.
using FolderBytes = std::map<std::filesystem::path, std::string>;
FolderBytes ReadFolderBytes(Checks& checks, const std::filesystem::path& folder);
// Names every file added, removed or changed.
void ExpectSameBytes(Checks& checks, const FolderBytes& before, const FolderBytes& after,
                     const std::string& what);

}  // namespace e2e
