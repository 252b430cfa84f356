// Any bytes as a table file, read both ways the engine offers: whole by ReadTableFile, and through
// an open Table walked from First to the end, every field of every record read, then walked again
// in the order of an index over all fields. A broken file must be refused with EngineError, and
// both ways must agree on whether the file is a table and on its live records.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "component/engine/engine.h"
#include "tests/support/temp_folder.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

Records Walk(engine::Table& table, const std::vector<engine::FieldDef>& fields) {
    Records records;
    for (long result = table.First(); result == 0; result = table.Next()) {
        std::vector<std::string> values;
        for (const engine::FieldDef& field : fields) values.push_back(table.GetValue(field.name));
        records.push_back(std::move(values));
    }
    return records;
}

void Expect(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A folder of this process's own, removed at exit.
    static const test_support::TempFolder folder;
    const std::filesystem::path table = folder.Path() / "FUZZ";
    {
        std::ofstream out(folder.Path() / "FUZZ.DAT", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        Expect(static_cast<bool>(out));
    }

    std::optional<engine::RawTable> whole;
    try {
        whole = engine::ReadTableFile(table);
    } catch (const engine::EngineError&) {
    }

    engine::Table open;
    try {
        Expect(open.Open(table) == 0);
    } catch (const engine::EngineError&) {
        Expect(!whole);
        return 0;
    }
    Expect(whole.has_value());

    Records live;
    for (const engine::RawRecord& record : whole->records) {
        if (!record.deleted) live.push_back(record.values);
    }
    Expect(open.RecordCount() == static_cast<long>(live.size()));
    Expect(Walk(open, whole->fields) == live);

    std::string expression;
    for (const engine::FieldDef& field : whole->fields) {
        expression += (expression.empty() ? "" : "+") + field.name;
    }
    Expect(open.SetIndex(expression) == 0);
    Records indexed = Walk(open, whole->fields);
    std::sort(indexed.begin(), indexed.end());
    std::sort(live.begin(), live.end());
    Expect(indexed == live);
    return 0;
}
