// The system's store with faults put in where a test wants them.
#pragma once

#include <optional>
#include <string>

#include "data/backup/file_store.h"
#include "text/ansi_text.h"

namespace test_support {

class FailingStore : public backup::FileStore {
  public:
    enum class Fault {
        Read,
        Write,
        // The write succeeds with the last byte changed, as a bad disk or driver might leave it.
        CorruptWrite,
        Rename,
    };

    // The system text of every fault.
    static std::string SystemText() { return text::Cz("Přístup byl odepřen"); }

    // Makes `fault` hit every path (the source, for a rename) that ends with `pathEnd`.
    void Inject(Fault fault, std::string pathEnd) {
        fault_ = fault;
        pathEnd_ = std::move(pathEnd);
    }
    void SetFreeSpace(std::uint64_t bytes) { freeSpace_ = bytes; }

    std::vector<std::string> FileNames(const std::string& folder) override {
        return inner_.FileNames(folder);
    }
    std::vector<std::string> FolderNames(const std::string& folder) override {
        return inner_.FolderNames(folder);
    }
    bool FileExists(const std::string& path) override { return inner_.FileExists(path); }
    bool FolderExists(const std::string& path) override { return inner_.FolderExists(path); }
    void CreateFolders(const std::string& path) override { inner_.CreateFolders(path); }
    std::uint64_t FileSize(const std::string& path) override { return inner_.FileSize(path); }
    std::string ReadAll(const std::string& path) override {
        Check(Fault::Read, path);
        return inner_.ReadAll(path);
    }
    void WriteAll(const std::string& path, std::string_view bytes) override {
        Check(Fault::Write, path);
        std::string written(bytes);
        if (Hits(Fault::CorruptWrite, path) && !written.empty()) written.back() ^= 1;
        inner_.WriteAll(path, written);
    }
    void Append(const std::string& path, std::string_view bytes) override {
        Check(Fault::Write, path);
        inner_.Append(path, bytes);
    }
    backup::FileTimes Times(const std::string& path) override { return inner_.Times(path); }
    void SetTimes(const std::string& path, const backup::FileTimes& times) override {
        inner_.SetTimes(path, times);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Check(Fault::Rename, from);
        inner_.Rename(from, to);
    }
    void RemoveFileIfPossible(const std::string& path) override {
        inner_.RemoveFileIfPossible(path);
    }
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        inner_.RemoveEmptyFolderIfPossible(path);
    }
    std::uint64_t FreeSpace(const std::string& folder) override {
        return freeSpace_ ? *freeSpace_ : inner_.FreeSpace(folder);
    }

  private:
    bool Hits(Fault fault, const std::string& path) const {
        return fault_ == fault && !pathEnd_.empty() && path.ends_with(pathEnd_);
    }
    void Check(Fault fault, const std::string& path) const {
        if (Hits(fault, path)) throw backup::FileError(path, SystemText());
    }

    backup::FileStore& inner_ = backup::SystemFileStore();
    std::optional<Fault> fault_;
    std::string pathEnd_;
    std::optional<std::uint64_t> freeSpace_;
};

}  // namespace test_support
