/*
 * Writes the scenarios' table files through the component's engine and reads them back for the
 * checks. Values pass through text::Cz on the way in and text::ToUtf8 on the way out, so scenarios
 * work in UTF-8 throughout. The byte helpers snapshot a whole folder tree into a map keyed by
 * relative path. Two snapshots, one taken before a step and one after, are compared by
 * ExpectSameBytes.
 */
#include "tests/e2e/test_tables.h"

#include <optional>
#include <utility>

#include "component/engine/engine_error.h"
#include "tests/e2e/disk_files.h"
#include "text/ansi_text.h"

namespace e2e {

namespace {

std::string Shown(const std::filesystem::path& path) { return Utf8(path.wstring()); }

// For example, {"1", "Alfa"} becomes "1" | "Alfa" with the quotes, so empty and padded values stay
// visible in the reports.
std::string Line(const std::vector<std::string>& values) {
    std::string line;
    for (const std::string& value : values) {
        if (!line.empty()) line += " | ";
        line += "\"" + value + "\"";
    }
    return line;
}

}  // namespace

bool WriteTable(Checks& checks, const std::filesystem::path& tablePath, const TableData& table) {
    Rows rows;
    for (const std::vector<std::string>& row : table.rows) {
        std::vector<std::string>& values = rows.emplace_back();
        for (const std::string& value : row) values.push_back(text::Cz(value));
    }
    try {
        engine::CreateTable(tablePath, table.fields, rows);
        return true;
    } catch (const engine::EngineError& error) {
        // The engine's refusal becomes a failed check, and its result, false, is returned.
        return checks.Expect(false,
                             "writing " + Shown(tablePath) + ": " + text::ToUtf8(error.what()));
    }
}

void ExpectTable(Checks& checks, const std::filesystem::path& tablePath, const Rows& live,
                 std::size_t stored) {
    // The ".DAT" suffix is added here for the reports only; the engine gets the path without it.
    const std::string name = Shown(tablePath) + ".DAT";
    engine::RawTable table;
    try {
        table = engine::ReadTableFile(tablePath);
    } catch (const engine::EngineError& error) {
        checks.Expect(false, "reading " + name + ": " + text::ToUtf8(error.what()));
        return;
    }
    // The stored count includes deleted records, so appended or packed records show up even when
    // the live rows agree.
    checks.ExpectEqual(static_cast<long>(table.records.size()), static_cast<long>(stored),
                       name + ": records stored, deleted ones included");
    Rows found;
    for (const engine::RawRecord& record : table.records) {
        if (record.deleted) continue;
        std::vector<std::string>& values = found.emplace_back();
        for (const std::string& value : record.values) values.push_back(text::ToUtf8(value));
    }
    checks.ExpectEqual(static_cast<long>(found.size()), static_cast<long>(live.size()),
                       name + ": live records");
    // The rows are compared only up to the shorter list, so a count mismatch still reports every
    // row that both have.
    for (std::size_t i = 0; i < found.size() && i < live.size(); ++i) {
        checks.Expect(found[i] == live[i], name + ": live record " + std::to_string(i + 1) +
                                               " is " + Line(found[i]) + ", expected " +
                                               Line(live[i]));
    }
}

namespace {

// Adds the files under `folder` to `files` by their paths relative to `top`; false when a folder
// cannot be listed.
bool AddFiles(Checks& checks, const std::filesystem::path& top, const std::filesystem::path& folder,
              FolderBytes& files) {
    const std::optional<std::vector<DiskEntry>> entries = ListFolder(folder);
    if (!entries) return false;
    bool listed = true;
    for (const DiskEntry& entry : *entries) {
        const std::filesystem::path path = folder / entry.name;
        if (entry.folder) {
            // The recursion runs before the test of listed, so one unlistable folder does not stop
            // the rest of the tree from being read.
            listed = AddFiles(checks, top, path, files) && listed;
            continue;
        }
        std::optional<std::string> bytes = ReadFileBytes(path);
        // A file that cannot be read is a failed check but does not make listed false. Only
        // folders that cannot be listed do.
        if (checks.Expect(bytes.has_value(), "reading " + Shown(path))) {
            // Keys are relative to the top folder, so snapshots of the same tree taken at
            // different times can be matched by key.
            files[path.lexically_relative(top)] = std::move(*bytes);
        }
    }
    return listed;
}

}  // namespace

FolderBytes ReadFolderBytes(Checks& checks, const std::filesystem::path& folder) {
    FolderBytes files;
    // A listing failure is reported, and whatever was read is still returned.
    checks.Expect(AddFiles(checks, folder, folder, files), "listing " + Shown(folder));
    return files;
}

void ExpectSameBytes(Checks& checks, const FolderBytes& before, const FolderBytes& after,
                     const std::string& what) {
    // An empty first snapshot would make the comparison pass vacuously, so it counts as a failure.
    checks.Expect(!before.empty(), what + ": there were files to compare");
    for (const auto& [path, bytes] : before) {
        auto found = after.find(path);
        if (found == after.end()) {
            checks.Expect(false, what + ": " + Shown(path) + " is gone");
        } else {
            checks.Expect(found->second == bytes, what + ": " + Shown(path) + " unchanged");
        }
    }
    // The second loop catches files that exist only afterwards, which the first loop cannot see.
    for (const auto& [path, bytes] : after) {
        if (!before.contains(path)) checks.Expect(false, what + ": " + Shown(path) + " is new");
    }
}

}  // namespace e2e
