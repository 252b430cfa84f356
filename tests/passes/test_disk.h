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
#include "tests/support/failing_disk.h"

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

// The system's table files, noted in `opened` as they are opened, their writes passed through
// `fault`. Both are the test's and must outlive the connection's use.
inline engine::Table::FileOpener TestDiskOpener(std::vector<std::filesystem::path>& opened,
                                                const WriteFault& fault) {
    engine::Table::FileOpener open = test_support::FailingDiskOpener(
        [&fault](const std::filesystem::path& file, std::uint64_t offset, std::string_view bytes) {
            return fault && fault(file, KindOf(offset, bytes));
        });
    return [&opened, open = std::move(open)](const std::filesystem::path& file) {
        opened.push_back(file);
        return open(file);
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
