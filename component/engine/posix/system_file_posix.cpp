// Files on POSIX systems: an exclusive flock stands for the Windows share mode that keeps other
// programs from writing a table while it is open.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "component/engine/system_file.h"

namespace engine {
namespace {

// Owns one descriptor and closes it when destroyed; -1 means none.
class UniqueFd {
  public:
    explicit UniqueFd(int fd) : fd_(fd) {}
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    // The source is left at -1, so only one object closes the descriptor.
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
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    UniqueFd fd(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    // A descriptor that fails fstat or is not a regular file is closed by fd's destructor on this
    // return.
    if (!fd || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) return UniqueFd(-1);
    return fd;
}

UniqueFd Open(const std::filesystem::path& file, FileAccess access) {
    switch (access) {
        case FileAccess::Table: {
            UniqueFd fd = OpenRegular(file, O_RDWR);
            // LOCK_NB makes flock fail at once when another descriptor holds the lock, instead of
            // waiting; the descriptor is then closed and -1 returned. flock is advisory: it keeps
            // out only programs that also take it.
            if (!fd || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) return UniqueFd(-1);
            return fd;
        }
        case FileAccess::Read:
            return OpenRegular(file, O_RDONLY);
        case FileAccess::Replace:
            // Not checked for a regular file; the file is created with mode 0644, less the umask,
            // or truncated.
            return UniqueFd(::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    }
    // Reached only for a value outside the enum.
    return UniqueFd(-1);
}

class PosixFile final : public SystemFile {
  public:
    explicit PosixFile(UniqueFd fd) : fd_(std::move(fd)) {}

    std::optional<std::uint64_t> Size() override {
        struct stat status {};
        if (::fstat(fd_.get(), &status) != 0) return std::nullopt;
        return static_cast<std::uint64_t>(status.st_size);
    }

    std::optional<std::size_t> ReadAt(std::uint64_t offset, char* buffer,
                                      std::size_t size) override {
        while (true) {
            // A read stopped by a signal (EINTR) is tried again. A short read is returned as it
            // is, and the caller's loop asks for the rest.
            const ssize_t got = ::pread(fd_.get(), buffer, size, static_cast<off_t>(offset));
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) return std::nullopt;
        }
    }

    std::optional<std::size_t> WriteAt(std::uint64_t offset, const char* bytes,
                                       std::size_t size) override {
        while (true) {
            // Same as ReadAt: EINTR is tried again, and a partial count is returned for the caller
            // to go on from.
            const ssize_t put = ::pwrite(fd_.get(), bytes, size, static_cast<off_t>(offset));
            if (put >= 0) return static_cast<std::size_t>(put);
            if (errno != EINTR) return std::nullopt;
        }
    }

  private:
    UniqueFd fd_;
};

}  // namespace

std::unique_ptr<SystemFile> OpenSystemFile(const std::filesystem::path& file, FileAccess access) {
    UniqueFd fd = Open(file, access);
    // Every failure in Open comes back as -1, so no descriptor is left open here.
    if (!fd) return nullptr;
    return std::make_unique<PosixFile>(std::move(fd));
}

}  // namespace engine
