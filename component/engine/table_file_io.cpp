#include "component/engine/table_file_io.h"

#include "component/engine/system_file.h"

namespace engine {
namespace {

class SystemTableFile final : public TableFileIo {
  public:
    explicit SystemTableFile(std::unique_ptr<SystemFile> file) : file_(std::move(file)) {}

    std::optional<std::string> ReadAll() override { return ReadWhole(*file_); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        return WriteWhole(*file_, offset, bytes);
    }

  private:
    std::unique_ptr<SystemFile> file_;
};

}  // namespace

std::optional<std::string> ReadWhole(SystemFile& file) {
    // The first read asks for the whole file and one byte more, so a file that does not grow
    // meanwhile is read in one go and its end seen by the next read; later reads take 64 KiB.
    constexpr std::size_t kLaterChunk = 64 * 1024;
    const std::optional<std::uint64_t> size = file.Size();
    std::size_t chunk = size ? static_cast<std::size_t>(*size) + 1 : kLaterChunk;
    std::string bytes;
    while (true) {
        const std::size_t done = bytes.size();
        bytes.resize(done + chunk);
        const std::optional<std::size_t> got = file.ReadAt(done, bytes.data() + done, chunk);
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
    return std::make_unique<SystemTableFile>(std::move(opened));
}

std::optional<std::string> ReadSystemFile(const std::filesystem::path& file) {
    const std::unique_ptr<SystemFile> opened = OpenSystemFile(file, FileAccess::Read);
    if (!opened) return std::nullopt;
    return ReadWhole(*opened);
}

bool WriteSystemFile(const std::filesystem::path& file, std::string_view bytes) {
    const std::unique_ptr<SystemFile> opened = OpenSystemFile(file, FileAccess::Replace);
    return opened && WriteWhole(*opened, 0, bytes);
}

}  // namespace engine
