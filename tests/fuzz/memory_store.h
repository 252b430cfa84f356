// A file store held in memory, for fuzzing the backup and the restore without a disk: files and
// folders by their full paths (separator data::kPathSeparator, names compared as written), with
// the refusals of the system's store (a missing file or folder, a name taken, a missing parent).
#pragma once

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup/file_store.h"
#include "data/file_system.h"

namespace fuzz_support {

class MemoryStore : public backup::FileStore {
  public:
    struct File {
        std::string bytes;
        backup::FileTimes times;
    };

    // Every file by its path.
    const std::map<std::string, File>& Files() const { return files_; }

    // Adds a file, and its folders.
    void Put(const std::string& path, std::string bytes) {
        CreateFolders(Parent(path));
        files_[path] = File{std::move(bytes), {}};
    }

    std::vector<std::string> FileNames(const std::string& folder) override {
        return Children(folder, [this](const std::string& path) { return files_.count(path); });
    }
    std::vector<std::string> FolderNames(const std::string& folder) override {
        return Children(folder, [this](const std::string& path) { return folders_.count(path); });
    }
    bool FileExists(const std::string& path) override { return files_.count(Plain(path)) != 0; }
    bool FolderExists(const std::string& path) override { return folders_.count(Plain(path)) != 0; }

    void CreateFolders(const std::string& path) override {
        for (std::string folder = Plain(path); !folder.empty(); folder = Parent(folder)) {
            if (files_.count(folder)) Fail(folder, "a file has the name");
            folders_.insert(folder);
        }
    }
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        const std::string folder = Plain(path);
        const auto inside = [&](const std::string& entry) { return Parent(entry) == folder; };
        if (std::none_of(files_.begin(), files_.end(), [&](auto& f) { return inside(f.first); }) &&
            std::none_of(folders_.begin(), folders_.end(), inside)) {
            folders_.erase(folder);
        }
    }
    std::uint64_t FileSize(const std::string& path) override { return Existing(path).bytes.size(); }

    std::unique_ptr<backup::FileReader> OpenRead(const std::string& path) override {
        return std::make_unique<Reader>(Existing(path).bytes);
    }
    std::unique_ptr<backup::FileWriter> CreateNew(const std::string& path) override {
        Fresh(path);
        files_[path] = File{};
        return std::make_unique<Writer>(*this, path);
    }
    std::string ReadAll(const std::string& path) override { return Existing(path).bytes; }
    void WriteAll(const std::string& path, std::string_view bytes) override {
        if (folders_.count(path)) Fail(path, "a folder has the name");
        ParentExists(path);
        files_[path].bytes = std::string(bytes);
    }
    void Append(const std::string& path, std::string_view bytes) override {
        if (folders_.count(path)) Fail(path, "a folder has the name");
        ParentExists(path);
        files_[path].bytes += bytes;
    }

    backup::FileTimes Times(const std::string& path) override { return Existing(path).times; }
    void SetTimes(const std::string& path, const backup::FileTimes& times) override {
        Existing(path).times = times;
    }
    void Rename(const std::string& from, const std::string& to) override {
        File moved = Existing(from);
        Fresh(to);
        files_.erase(from);
        files_[to] = std::move(moved);
    }
    void RemoveFileIfPossible(const std::string& path) override { files_.erase(path); }
    std::uint64_t FreeSpace(const std::string&) override { return 1ull << 40; }

  private:
    class Reader : public backup::FileReader {
      public:
        explicit Reader(std::string bytes) : bytes_(std::move(bytes)) {}
        std::size_t Read(char* buffer, std::size_t size) override {
            const std::size_t got = std::min(size, bytes_.size() - at_);
            std::memcpy(buffer, bytes_.data() + at_, got);
            at_ += got;
            return got;
        }

      private:
        std::string bytes_;
        std::size_t at_ = 0;
    };

    class Writer : public backup::FileWriter {
      public:
        Writer(MemoryStore& store, std::string path) : store_(store), path_(std::move(path)) {}
        void Write(std::string_view bytes) override { store_.Existing(path_).bytes += bytes; }
        void Flush() override { store_.Existing(path_); }

      private:
        MemoryStore& store_;
        std::string path_;
    };

    [[noreturn]] static void Fail(const std::string& path, const char* why) {
        throw backup::FileError(path, why);
    }

    // The path without trailing separators.
    static std::string Plain(std::string path) {
        while (!path.empty() && path.back() == data::kPathSeparator) path.pop_back();
        return path;
    }
    static std::string Parent(const std::string& path) {
        const std::size_t last = Plain(path).rfind(data::kPathSeparator);
        return last == std::string::npos ? std::string() : path.substr(0, last);
    }

    File& Existing(const std::string& path) {
        const auto found = files_.find(path);
        if (found == files_.end()) Fail(path, "no such file");
        return found->second;
    }
    void ParentExists(const std::string& path) {
        const std::string parent = Parent(path);
        if (!parent.empty() && !folders_.count(parent)) Fail(path, "no such folder");
    }
    // A name for a new file: taken by nothing, in a folder that exists.
    void Fresh(const std::string& path) {
        if (files_.count(path) || folders_.count(path)) Fail(path, "the name is taken");
        ParentExists(path);
    }

    template <typename Has>
    std::vector<std::string> Children(const std::string& path, Has has) {
        const std::string folder = Plain(path);
        if (!folders_.count(folder)) Fail(folder, "no such folder");
        std::vector<std::string> names;
        std::set<std::string> entries;
        for (const auto& [file, content] : files_) entries.insert(file);
        entries.insert(folders_.begin(), folders_.end());
        for (const std::string& entry : entries) {
            if (Parent(entry) == folder && has(entry))
                names.push_back(entry.substr(folder.size() + 1));
        }
        return names;
    }

    std::map<std::string, File> files_;
    std::set<std::string> folders_;
};

}  // namespace fuzz_support
