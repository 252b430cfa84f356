// The file operations that backup, protocol and restore need, on Windows-1250 paths whose
// separator is data::kPathSeparator. The system's store hands paths to the system as UTF-16 on
// Windows and as UTF-8 elsewhere; tests put a store in its place that fails where they want.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backup {

// A failed file operation: the path it was about and the system's text for the failure, both
// Windows-1250.
class FileError : public std::runtime_error {
  public:
    FileError(std::string path, std::string systemText)
        : std::runtime_error(path + ": " + systemText),
          path_(std::move(path)),
          systemText_(std::move(systemText)) {}
    const std::string& Path() const { return path_; }
    const std::string& SystemText() const { return systemText_; }

  private:
    std::string path_;
    std::string systemText_;
};

// A file's times as the system keeps them; only ever handed back to the same store.
struct FileTimes {
    std::uint64_t created = 0;
    std::uint64_t accessed = 0;
    std::uint64_t written = 0;
    bool operator==(const FileTimes&) const = default;
};

// A file open for reading from its start; closed when it goes.
class FileReader {
  public:
    virtual ~FileReader() = default;
    // Up to `size` bytes into `buffer`; 0 at the end of the file. FileError on failure.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// A new file open for writing; closed when it goes.
class FileWriter {
  public:
    virtual ~FileWriter() = default;
    // Adds `bytes` at the end. FileError on failure.
    virtual void Write(std::string_view bytes) = 0;
    // All written so far is on the disk when it returns. FileError on failure.
    virtual void Flush() = 0;
};

// Every operation but the ones named "IfPossible" raises FileError when the system refuses.
class FileStore {
  public:
    virtual ~FileStore() = default;

    // Names of the files (not folders) directly in `folder`, in the order the system lists them.
    // FileError when the folder cannot be listed, a missing folder included: never an empty
    // answer for a failure.
    virtual std::vector<std::string> FileNames(const std::string& folder) = 0;
    // Names of the folders directly in `folder`, "." and ".." left out; fails as FileNames does.
    virtual std::vector<std::string> FolderNames(const std::string& folder) = 0;
    // False only when the system says there is no such entry; FileError when it cannot tell
    // (access denied, a network error).
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;

    // Makes the folder and any missing parents; an existing folder is fine.
    virtual void CreateFolders(const std::string& path) = 0;
    // Removes the folder when it is empty and the system allows it; a failure is not reported.
    // Only for folders the wizard made itself.
    virtual void RemoveEmptyFolderIfPossible(const std::string& path) = 0;
    virtual std::uint64_t FileSize(const std::string& path) = 0;

    virtual std::unique_ptr<FileReader> OpenRead(const std::string& path) = 0;
    // Creates a new file; FileError when `path` exists already (it never overwrites).
    virtual std::unique_ptr<FileWriter> CreateNew(const std::string& path) = 0;
    // The whole file; for small files only, such as a manifest.
    virtual std::string ReadAll(const std::string& path) = 0;
    // Creates or replaces the file with `bytes` so that a kill at any instant leaves either the
    // old or the new content whole: written beside under a name that collides with nothing,
    // flushed, renamed over. On the disk when it returns.
    virtual void WriteAll(const std::string& path, std::string_view bytes) = 0;
    // Adds `bytes` at the end of the file, creating it when missing; on the disk when it returns.
    virtual void Append(const std::string& path, std::string_view bytes) = 0;

    virtual FileTimes Times(const std::string& path) = 0;
    virtual void SetTimes(const std::string& path, const FileTimes& times) = 0;
    // Renames or moves a file within a volume; refuses when `to` exists.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    // Deletes the file when the system allows it; a failure is not reported. Only for a copy that
    // failed half-way: nothing else is ever deleted.
    virtual void RemoveFileIfPossible(const std::string& path) = 0;
    // Bytes free for this user on the volume that holds `folder`.
    virtual std::uint64_t FreeSpace(const std::string& folder) = 0;
};

// The system's files.
FileStore& SystemFileStore();

}  // namespace backup
