// The native store: POSIX calls on UTF-8 paths. The system's texts are its English strerror
// messages; only the tests see them.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "data/backup/file_store.h"
#include "data/backup/temporary_file.h"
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

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

std::string Native(const std::string& path) { return text::ToUtf8(path); }

[[noreturn]] void Fail(const std::string& path, int error) {
    throw FileError(path, text::FromUtf8(strerror(error)));
}

bool NoSuchEntry(int error) { return error == ENOENT || error == ENOTDIR; }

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

// Whether `path` is an entry of the kind `folder` asks for; false when there is no such entry.
bool IsKind(const std::string& path, bool folder) {
    struct stat info {};
    if (stat(Native(path).c_str(), &info) != 0) {
        if (NoSuchEntry(errno)) return false;
        Fail(path, errno);
    }
    return S_ISDIR(info.st_mode) == folder;
}

void WriteOut(const std::string& path, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) Fail(path, errno);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

class NativeReader : public FileReader {
  public:
    NativeReader(std::string path, int fd) : path_(std::move(path)), file_(fd) {}
    std::size_t Read(char* buffer, std::size_t size) override {
        for (;;) {
            const ssize_t got = read(file_.get(), buffer, size);
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) Fail(path_, errno);
        }
    }

  private:
    std::string path_;
    Descriptor file_;
};

class NativeWriter : public FileWriter {
  public:
    NativeWriter(std::string path, int fd) : path_(std::move(path)), file_(fd) {}
    void Write(std::string_view bytes) override { WriteOut(path_, file_.get(), bytes); }
    void Flush() override {
        if (fsync(file_.get()) != 0) Fail(path_, errno);
    }

  private:
    std::string path_;
    Descriptor file_;
};

class NativeFileStore : public FileStore {
  public:
    std::vector<std::string> FileNames(const std::string& folder) override {
        return Entries(folder, false);
    }
    std::vector<std::string> FolderNames(const std::string& folder) override {
        return Entries(folder, true);
    }
    bool FileExists(const std::string& path) override { return IsKind(path, false); }
    bool FolderExists(const std::string& path) override { return IsKind(path, true); }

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
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        rmdir(Native(path).c_str());
    }

    std::uint64_t FileSize(const std::string& path) override {
        return static_cast<std::uint64_t>(StatOrFail(path).st_size);
    }

    std::unique_ptr<FileReader> OpenRead(const std::string& path) override {
        const int fd = open(Native(path).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) Fail(path, errno);
        return std::make_unique<NativeReader>(path, fd);
    }
    std::unique_ptr<FileWriter> CreateNew(const std::string& path) override {
        const int fd = open(Native(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) Fail(path, errno);
        return std::make_unique<NativeWriter>(path, fd);
    }

    std::string ReadAll(const std::string& path) override {
        const std::unique_ptr<FileReader> reader = OpenRead(path);
        std::string bytes;
        char buffer[64 * 1024];
        while (const std::size_t got = reader->Read(buffer, sizeof buffer)) {
            bytes.append(buffer, got);
        }
        return bytes;
    }

    void WriteAll(const std::string& path, std::string_view bytes) override {
        // rename replaces `path` in one step: a reader sees the old file or the new one.
        ReplaceThroughTemporary(*this, path, bytes,
                                [](const std::string& from, const std::string& to) {
                                    if (rename(Native(from).c_str(), Native(to).c_str()) != 0) {
                                        Fail(to, errno);
                                    }
                                });
    }
    void Append(const std::string& path, std::string_view bytes) override {
        Descriptor file(
            open(Native(path).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
        if (file.get() < 0) Fail(path, errno);
        WriteOut(path, file.get(), bytes);
        if (fsync(file.get()) != 0 || file.Close() != 0) Fail(path, errno);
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

    std::uint64_t FreeSpace(const std::string& folder) override {
        struct statvfs info {};
        if (statvfs(Native(folder).c_str(), &info) != 0) Fail(folder, errno);
        return static_cast<std::uint64_t>(info.f_bavail) * info.f_frsize;
    }

  private:
    // The entries of `folder` that are folders, or that are not; an entry gone between the
    // listing and its examination is left out.
    std::vector<std::string> Entries(const std::string& folder, bool folders) {
        DirHandle dir(opendir(Native(folder).c_str()));
        if (!dir) Fail(folder, errno);
        const std::string prefix = data::WithTrailingSeparator(folder);
        std::vector<std::string> names;
        for (;;) {
            // readdir answers null both at the end and on failure; only errno tells them apart.
            errno = 0;
            const dirent* entry = readdir(dir.get());
            if (entry == nullptr) {
                if (errno != 0) Fail(folder, errno);
                return names;
            }
            const std::string_view utf8 = entry->d_name;
            if (utf8 == "." || utf8 == "..") continue;
            std::string name = text::FromUtf8(utf8);
            const bool isFolder = entry->d_type == DT_DIR;
            const bool known = entry->d_type == DT_DIR || entry->d_type == DT_REG;
            if (known ? isFolder == folders : IsKind(prefix + name, folders)) {
                names.push_back(std::move(name));
            }
        }
    }
};

}  // namespace

FileStore& SystemFileStore() {
    static NativeFileStore store;
    return store;
}

}  // namespace backup
