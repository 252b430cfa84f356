// The system's table files with writes a test chooses refused, as a disk that fails would.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "component/engine/table.h"
#include "component/engine/table_file_io.h"

namespace test_support {

// Answers whether the write of `bytes` at `offset` to `file` is refused; asked at each write.
using WriteRefusal = std::function<bool(const std::filesystem::path& file, std::uint64_t offset,
                                        std::string_view bytes)>;

// A table file whose writes are refused when the refusal says so; reads always go through.
class RefusingFile final : public engine::TableFileIo {
  public:
    RefusingFile(std::unique_ptr<engine::TableFileIo> inner, std::filesystem::path file,
                 WriteRefusal refuse)
        : inner_(std::move(inner)), file_(std::move(file)), refuse_(std::move(refuse)) {}

    std::optional<std::string> ReadAll() override { return inner_->ReadAll(); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        return !refuse_(file_, offset, bytes) && inner_->WriteAt(offset, bytes);
    }

  private:
    std::unique_ptr<engine::TableFileIo> inner_;
    std::filesystem::path file_;
    WriteRefusal refuse_;
};

// Opens table files as the system does, each one's writes passed through `refuse`.
inline engine::Table::FileOpener FailingDiskOpener(WriteRefusal refuse) {
    return [refuse = std::move(refuse)](
               const std::filesystem::path& file) -> std::unique_ptr<engine::TableFileIo> {
        std::unique_ptr<engine::TableFileIo> io = engine::OpenSystemTableFile(file);
        if (!io) return nullptr;
        return std::make_unique<RefusingFile>(std::move(io), file, refuse);
    };
}

}  // namespace test_support
