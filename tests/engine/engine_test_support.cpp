#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>

#include "tests/support/failing_disk.h"
#include "text/ansi_text.h"

namespace engine_test {

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    EXPECT_TRUE(in) << file;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    EXPECT_TRUE(out) << file;
}

std::filesystem::path DatFile(const std::filesystem::path& tablePath) {
    std::filesystem::path file = tablePath;
    file += ".DAT";
    return file;
}

std::vector<std::string> Walk(engine::Table& table, std::string_view field) {
    std::vector<std::string> values;
    for (long result = table.First(); result == 0; result = table.Next()) {
        values.push_back(table.GetValue(field));
    }
    return values;
}

engine::Table::FileOpener FailingDisk::Opener() const {
    return test_support::FailingDiskOpener(
        [failing = failing_](const std::filesystem::path&, std::uint64_t, std::string_view) {
            return *failing;
        });
}

std::string Utf8What(const engine::EngineError& error) { return text::ToUtf8(error.what()); }

}  // namespace engine_test
