// The disk under the in-process component, as a test wants it: every table file the wizard opens
// is noted, and writes to a chosen file can be made to fail.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "component/engine/table.h"
#include "component/engine/table_file_io.h"

namespace pass_testing {

// What a write to a table file is: the date stamp of the header, one whole record (Save), or the
// deletion mark of a record (Delete).
enum class WriteKind { DateStamp, Record, DeletionMark };

inline WriteKind KindOf(std::uint64_t offset, std::string_view bytes) {
    constexpr std::uint64_t kHeaderSize = 32;
    if (offset < kHeaderSize) return WriteKind::DateStamp;
    return bytes == "*" ? WriteKind::DeletionMark : WriteKind::Record;
}

// Answers whether a write to `file` is refused.
using WriteFault = std::function<bool(const std::filesystem::path& file, WriteKind kind)>;

class FaultyFile final : public engine::TableFileIo {
  public:
    FaultyFile(std::unique_ptr<engine::TableFileIo> inner, std::filesystem::path file,
               const WriteFault& fault)
        : inner_(std::move(inner)), file_(std::move(file)), fault_(fault) {}

    std::optional<std::string> ReadAll() override { return inner_->ReadAll(); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        if (fault_ && fault_(file_, KindOf(offset, bytes))) return false;
        return inner_->WriteAt(offset, bytes);
    }

  private:
    std::unique_ptr<engine::TableFileIo> inner_;
    std::filesystem::path file_;
    const WriteFault& fault_;
};

// The system's table files, noted in `opened` as they are opened, their writes passed through
// `fault`. Both are the test's and must outlive the connection's use.
inline engine::Table::FileOpener TestDiskOpener(std::vector<std::filesystem::path>& opened,
                                                const WriteFault& fault) {
    return [&opened,
            &fault](const std::filesystem::path& file) -> std::unique_ptr<engine::TableFileIo> {
        opened.push_back(file);
        std::unique_ptr<engine::TableFileIo> io = engine::OpenSystemTableFile(file);
        if (!io) return nullptr;
        return std::make_unique<FaultyFile>(std::move(io), file, fault);
    };
}

// Refuses the record writes (Saves) to `file` after the first `allowed` ones.
inline WriteFault RefuseSavesAfter(std::filesystem::path file, int allowed) {
    auto done = std::make_shared<int>(0);
    return [file = std::move(file), allowed, done](const std::filesystem::path& target,
                                                   WriteKind kind) {
        if (target != file || kind != WriteKind::Record) return false;
        return ++*done > allowed;
    };
}

// Refuses every deletion mark written to `file`.
inline WriteFault RefuseDeletes(std::filesystem::path file) {
    return [file = std::move(file)](const std::filesystem::path& target, WriteKind kind) {
        return target == file && kind == WriteKind::DeletionMark;
    };
}

}  // namespace pass_testing
