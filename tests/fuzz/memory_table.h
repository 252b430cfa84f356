// A table file held in memory, for fuzzing the engine without a disk: its bytes made as the engine
// writes a new table, and an opener that hands them to engine::Table, whose writes land in them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "component/engine/dbf_layout.h"
#include "component/engine/table.h"

namespace fuzz_support {

// A table file's bytes: header, the records (live, with their values encoded), end mark.
inline std::string TableBytes(const std::vector<engine::FieldDef>& fields,
                              const std::vector<std::vector<std::string>>& records) {
    std::string bytes = engine::dbf::EncodeHeader(fields, records.size());
    for (const std::vector<std::string>& record : records) {
        bytes += engine::dbf::kLiveFlag;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            bytes += engine::dbf::EncodeValue(fields[i], record[i]);
        }
    }
    bytes += engine::dbf::kEndOfFile;
    return bytes;
}

class MemoryTableFile final : public engine::TableFileIo {
  public:
    explicit MemoryTableFile(std::shared_ptr<std::string> bytes) : bytes_(std::move(bytes)) {}

    std::optional<std::string> ReadAll() override { return *bytes_; }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        const std::size_t at = static_cast<std::size_t>(offset);
        if (bytes_->size() < at + bytes.size()) bytes_->resize(at + bytes.size());
        bytes_->replace(at, bytes.size(), bytes);
        return true;
    }

  private:
    std::shared_ptr<std::string> bytes_;
};

// Opens every table path as the one file `bytes`.
inline engine::Table::FileOpener MemoryOpener(std::shared_ptr<std::string> bytes) {
    return [bytes](const std::filesystem::path&) -> std::unique_ptr<engine::TableFileIo> {
        return std::make_unique<MemoryTableFile>(bytes);
    };
}

}  // namespace fuzz_support
