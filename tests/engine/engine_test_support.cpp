#include "tests/engine/engine_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "text/ansi_text.h"

namespace engine_test {
namespace {

class SwitchableFile final : public engine::TableFileIo {
  public:
    SwitchableFile(std::unique_ptr<engine::TableFileIo> file, std::shared_ptr<bool> failing)
        : file_(std::move(file)), failing_(std::move(failing)) {}

    std::optional<std::string> ReadAll() override { return file_->ReadAll(); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        return !*failing_ && file_->WriteAt(offset, bytes);
    }

  private:
    std::unique_ptr<engine::TableFileIo> file_;
    std::shared_ptr<bool> failing_;
};

}  // namespace

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device random;
    std::ostringstream name;
    name << "engine-test-" << random() << '-' << counter++;
    path_ = std::filesystem::temp_directory_path() / name.str();
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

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
    return [failing = failing_](const std::filesystem::path& file) {
        std::unique_ptr<engine::TableFileIo> real = engine::OpenSystemTableFile(file);
        return real ? std::make_unique<SwitchableFile>(std::move(real), failing)
                    : std::unique_ptr<SwitchableFile>();
    };
}

std::string Utf8What(const engine::EngineError& error) { return text::ToUtf8(error.what()); }

}  // namespace engine_test
