// Table files on POSIX systems: an exclusive flock stands for the Windows share mode that keeps
// other programs from writing a table while it is open.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "component/engine/table_file_io.h"

namespace engine {
namespace {

class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UniqueFd& operator=(UniqueFd&&) = delete;
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }

  private:
    int fd_;
};

// Opened without blocking so that a FIFO or device under a table's name cannot hang us; only
// regular files are taken.
UniqueFd OpenRegular(const std::filesystem::path& file, int flags) {
    UniqueFd fd(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return UniqueFd(-1);
    return fd;
}

std::optional<std::string> ReadFrom(int fd) {
    // The first read asks for the whole file and one byte more, so a file that does not grow
    // meanwhile is read in one go and its end seen by the next read; later reads take 64 KiB.
    constexpr std::size_t kLaterChunk = 64 * 1024;
    std::size_t chunk = kLaterChunk;
    struct stat status {};
    if (::fstat(fd, &status) == 0) chunk = static_cast<std::size_t>(status.st_size) + 1;
    std::string bytes;
    while (true) {
        std::size_t done = bytes.size();
        bytes.resize(done + chunk);
        ssize_t got = ::pread(fd, bytes.data() + done, chunk, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            bytes.resize(done);
            continue;
        }
        if (got < 0) return std::nullopt;
        bytes.resize(done + static_cast<std::size_t>(got));
        if (got == 0) return bytes;
        chunk = kLaterChunk;
    }
}

bool WriteTo(int fd, std::uint64_t offset, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(put));
        offset += static_cast<std::uint64_t>(put);
    }
    return true;
}

class PosixTableFile final : public TableFileIo {
  public:
    explicit PosixTableFile(UniqueFd fd) : fd_(std::move(fd)) {}

    std::optional<std::string> ReadAll() override { return ReadFrom(fd_.get()); }

    bool WriteAt(std::uint64_t offset, std::string_view bytes) override {
        return WriteTo(fd_.get(), offset, bytes);
    }

  private:
    UniqueFd fd_;
};

}  // namespace

std::unique_ptr<TableFileIo> OpenSystemTableFile(const std::filesystem::path& file) {
    UniqueFd fd = OpenRegular(file, O_RDWR);
    if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return nullptr;
    return std::make_unique<PosixTableFile>(std::move(fd));
}

std::optional<std::string> ReadSystemFile(const std::filesystem::path& file) {
    UniqueFd fd = OpenRegular(file, O_RDONLY);
    if (!fd) return std::nullopt;
    return ReadFrom(fd.get());
}

bool WriteSystemFile(const std::filesystem::path& file, std::string_view bytes) {
    UniqueFd fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    return fd && WriteTo(fd.get(), 0, bytes);
}

}  // namespace engine
