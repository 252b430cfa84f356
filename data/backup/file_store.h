// The file operations that backup, protocol and restore need, on Windows-1250 paths whose
// separator is data::kPathSeparator. The system's store hands paths to the system as UTF-16 on
// Windows and as UTF-8 elsewhere; tests put a store in its place that fails where they want.
#pragma once

#include <cstdint>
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

// Every operation but the queries raises FileError when the system refuses.
class FileStore {
  public:
    virtual ~FileStore() = default;

    // Names of the files (not folders) directly in `folder`, in the order the system lists them;
    // none when the folder cannot be read.
    virtual std::vector<std::string> FileNames(const std::string& folder) = 0;
    // Names of the folders directly in `folder`, "." and ".." left out.
    virtual std::vector<std::string> FolderNames(const std::string& folder) = 0;
    virtual bool FileExists(const std::string& path) = 0;
    virtual bool FolderExists(const std::string& path) = 0;

    // Makes the folder and any missing parents; an existing folder is fine.
    virtual void CreateFolders(const std::string& path) = 0;
    virtual std::uint64_t FileSize(const std::string& path) = 0;
    virtual std::string ReadAll(const std::string& path) = 0;
    // Creates or replaces the file with `bytes`; they are on the disk when it returns.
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
    // Removes the folder when it is empty and the system allows; a failure is not reported. Only
    // for folders the wizard made itself.
    virtual void RemoveEmptyFolderIfPossible(const std::string& path) = 0;
    // Bytes free for this user on the volume that holds `folder`.
    virtual std::uint64_t FreeSpace(const std::string& folder) = 0;
};

// The system's files.
FileStore& SystemFileStore();

}  // namespace backup
