#include "component/engine/table_file_io.h"

#include <algorithm>

#include "component/engine/error_text.h"
#include "component/engine/system_file.h"

namespace engine {
namespace {

class SystemTableFile final : public TableFileIo {
  public:
    SystemTableFile(std::filesystem::path name, std::unique_ptr<SystemFile> file)
        : name_(std::move(name)), file_(std::move(file)) {}

    std::optional<std::string> ReadAll() override { return ReadWhole(*file_, name_); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        return WriteWhole(*file_, offset, bytes);
    }

  private:
    std::filesystem::path name_;
    std::unique_ptr<SystemFile> file_;
};

}  // namespace

std::uint64_t MaxHeldBytes() { return std::string().max_size(); }

std::optional<std::string> ReadWhole(SystemFile& file, const std::filesystem::path& name,
                                     std::uint64_t limit) {
    // The first read asks for the whole file and one byte more, so a file that does not grow
    // meanwhile is read in one go and its end seen by the next read; later reads take 64 KiB.
    // Sizes are counted in 64 bits: a 32-bit size_t turns 4 GiB - 1 and the byte more into 0.
    constexpr std::uint64_t kLaterChunk = 64 * 1024;
    const std::optional<std::uint64_t> size = file.Size();
    if (size && *size >= limit) throw TooLargeFile(name);
    std::uint64_t chunk = size ? *size + 1 : kLaterChunk;
    std::string bytes;
    while (true) {
        const std::size_t done = bytes.size();
        // A file that grows to the limit leaves no room to see its end.
        if (done >= limit) throw TooLargeFile(name);
        chunk = std::min(chunk, limit - done);
        bytes.resize(done + static_cast<std::size_t>(chunk));
        const std::optional<std::size_t> got =
            file.ReadAt(done, bytes.data() + done, static_cast<std::size_t>(chunk));
        if (!got) return std::nullopt;
        bytes.resize(done + *got);
        if (*got == 0) return bytes;
        chunk = kLaterChunk;
    }
}

bool WriteWhole(SystemFile& file, std::uint64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        const std::optional<std::size_t> put = file.WriteAt(offset, bytes.data(), bytes.size());
        if (!put || *put == 0) return false;
        bytes.remove_prefix(*put);
        offset += *put;
    }
    return true;
}

std::unique_ptr<TableFileIo> OpenSystemTableFile(const std::filesystem::path& file) {
    std::unique_ptr<SystemFile> opened = OpenSystemFile(file, FileAccess::Table);
    if (!opened) return nullptr;
    return std::make_unique<SystemTableFile>(file, std::move(opened));
}

std::optional<std::string> ReadSystemFile(const std::filesystem::path& file) {
    const std::unique_ptr<SystemFile> opened = OpenSystemFile(file, FileAccess::Read);
    if (!opened) return std::nullopt;
    return ReadWhole(*opened, file);
}

bool WriteSystemFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::unique_ptr<SystemFile> opened = OpenSystemFile(file, FileAccess::Replace);
    return opened && WriteWhole(*opened, 0, bytes);
}

}  // namespace engine
