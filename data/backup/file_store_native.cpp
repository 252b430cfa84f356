// The native store: POSIX calls on UTF-8 paths. The system's texts are its English strerror
// messages; only the tests see them.
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>

#include "data/backup/file_store.h"
#include "data/backup/system_file_store.h"
#include "data/file_system.h"
#include "text/ansi_text.h"

namespace backup {
namespace {

// An open file descriptor, closed when it goes.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so that a failing close is reported; the call's result as close gives it.
    int Close() {
        const int result = close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

std::string Native(const std::string& path) { return text::ToUtf8(path); }

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileError(path, text::FromUtf8(strerror(error)));
}

std::uint64_t Nanoseconds(const timespec& time) {
    return static_cast<std::uint64_t>(time.tv_sec) * 1000000000u +
           static_cast<std::uint64_t>(time.tv_nsec);
}

timespec TimeSpec(std::uint64_t nanoseconds) {
    timespec time{};
    time.tv_sec = static_cast<time_t>(nanoseconds / 1000000000u);
    time.tv_nsec = static_cast<long>(nanoseconds % 1000000000u);
    return time;
}

struct stat StatOrFail(const std::string& path) {
    struct stat info {};
    if (stat(Native(path).c_str(), &info) != 0) Fail(path, errno);
    return info;
}

void WriteOut(const std::string& path, int flags, std::string_view bytes) {
    Descriptor file(open(Native(path).c_str(), flags | O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (file.get() < 0) Fail(path, errno);
    while (!bytes.empty()) {
        const ssize_t written = write(file.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(path, errno);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    if (fsync(file.get()) != 0 || file.Close() != 0) Fail(path, errno);
}

class NativeFileStore : public SystemFileStore {
  public:
    void CreateFolders(const std::string& path) override {
        // Each prefix that ends before a separator is a parent; the root's "" is skipped.
        for (size_t end = path.find(data::kPathSeparator, 1);;
             end = path.find(data::kPathSeparator, end + 1)) {
            const std::string folder = path.substr(0, end);
            if (!folder.empty() && mkdir(Native(folder).c_str(), 0755) != 0 && errno != EEXIST) {
                Fail(folder, errno);
            }
            if (end == std::string::npos) break;
        }
        if (!FolderExists(path)) Fail(path, ENOTDIR);
    }

    std::uint64_t FileSize(const std::string& path) override {
        return static_cast<std::uint64_t>(StatOrFail(path).st_size);
    }

    std::string ReadAll(const std::string& path) override {
        Descriptor file(open(Native(path).c_str(), O_RDONLY | O_CLOEXEC));
        if (file.get() < 0) Fail(path, errno);
        std::string bytes;
        char buffer[64 * 1024];
        for (;;) {
            const ssize_t got = read(file.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) Fail(path, errno);
            if (got == 0) return bytes;
            bytes.append(buffer, static_cast<size_t>(got));
        }
    }

    void WriteAll(const std::string& path, std::string_view bytes) override {
        WriteOut(path, O_TRUNC, bytes);
    }
    void Append(const std::string& path, std::string_view bytes) override {
        WriteOut(path, O_APPEND, bytes);
    }

    // POSIX keeps no creation time that can be set, so `created` stays 0.
    FileTimes Times(const std::string& path) override {
        const struct stat info = StatOrFail(path);
        FileTimes times;
        times.accessed = Nanoseconds(info.st_atim);
        times.written = Nanoseconds(info.st_mtim);
        return times;
    }
    void SetTimes(const std::string& path, const FileTimes& times) override {
        const timespec both[2] = {TimeSpec(times.accessed), TimeSpec(times.written)};
        if (utimensat(AT_FDCWD, Native(path).c_str(), both, 0) != 0) Fail(path, errno);
    }

    void Rename(const std::string& from, const std::string& to) override {
        if (renameat2(AT_FDCWD, Native(from).c_str(), AT_FDCWD, Native(to).c_str(),
                      RENAME_NOREPLACE) != 0) {
            Fail(errno == EEXIST ? to : from, errno);
        }
    }

    void RemoveFileIfPossible(const std::string& path) override { unlink(Native(path).c_str()); }
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        rmdir(Native(path).c_str());
    }

    std::uint64_t FreeSpace(const std::string& folder) override {
        struct statvfs info {};
        if (statvfs(Native(folder).c_str(), &info) != 0) Fail(folder, errno);
        return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    }
};

}  // namespace

FileStore& SystemFileStore() {
    static NativeFileStore store;
    return store;
}

}  // namespace backup
