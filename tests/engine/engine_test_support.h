// Raw file bytes and a disk that can be told to fail, for the engine's tests.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "component/engine/engine.h"

namespace engine_test {

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

// The table file of a table path.
std::filesystem::path DatFile(const std::filesystem::path& tablePath);

// One field's values in the order a walk from First meets the records.
std::vector<std::string> Walk(engine::Table& table, std::string_view field);

// Opens table files as the system does, but refuses every write while `failing` is set.
class FailingDisk {
  public:
    engine::Table::FileOpener Opener() const;
    void SetFailing(bool failing) { *failing_ = failing; }

  private:
    std::shared_ptr<bool> failing_ = std::make_shared<bool>(false);
};

// The UTF-8 form of an error's Windows-1250 description, for matching.
std::string Utf8What(const engine::EngineError& error);

}  // namespace engine_test
