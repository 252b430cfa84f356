// The system's store with faults put in where a test wants them: on paths that end a given way,
// or at the n-th call of one kind of operation, for sweeps that fail every step in turn.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/backup/file_store.h"
#include "text/ansi_text.h"

namespace test_support {

class FailingStore : public backup::FileStore {
  public:
    enum class Fault {
        Read,
        Write,
        // The write succeeds with the last byte of each piece changed, as a bad disk or driver
        // might leave it.
        CorruptWrite,
        Rename,
    };

    // The kinds of operation that counted faults take.
    enum class Op {
        List,        // FileNames, FolderNames
        Attributes,  // FileExists, FolderExists, FileSize, Times, SetTimes
        Open,        // OpenRead, CreateNew, ReadAll's open
        Read,        // FileReader::Read, ReadAll
        Write,       // FileWriter::Write, WriteAll, Append
        Flush,       // FileWriter::Flush
        Rename,
        // RemoveFileIfPossible, RemoveEmptyFolderIfPossible: failing, they remove nothing, as the
        // system's refusal would, and report nothing.
        Delete,
        MakeFolder,  // CreateFolders
        FreeSpace,
    };
    // The kind's name, for a test's trace.
    static const char* Name(Op kind) {
        constexpr const char* kNames[] = {"list",  "attributes", "open",   "read",   "write",
                                          "flush", "rename",     "delete", "folder", "free space"};
        return kNames[static_cast<int>(kind)];
    }
    static constexpr std::array kAllOps = {Op::List,       Op::Attributes, Op::Open,   Op::Read,
                                           Op::Write,      Op::Flush,      Op::Rename, Op::Delete,
                                           Op::MakeFolder, Op::FreeSpace};

    // The system text of every fault.
    static std::string SystemText() { return text::Cz("Přístup byl odepřen"); }

    // Makes `fault` hit every path (the source, for a rename) that ends with `pathEnd`.
    void Inject(Fault fault, std::string pathEnd) {
        fault_ = fault;
        pathEnd_ = std::move(pathEnd);
    }
    void SetFreeSpace(std::uint64_t bytes) { freeSpace_ = bytes; }

    // Makes the n-th call of `kind` (counted from 1 since the last ResetCounts) fail: with
    // FileError(path, SystemText()), or std::bad_alloc. Only one such fault is armed at a time.
    void FailAt(Op kind, int n, bool badAlloc = false) { armed_ = Armed{kind, n, badAlloc}; }
    // Calls of `kind` since the last ResetCounts.
    int Calls(Op kind) const { return calls_[Index(kind)]; }
    // Whether the armed fault has struck.
    bool Fired() const { return fired_; }
    void ResetCounts() {
        calls_.fill(0);
        fired_ = false;
    }

    std::vector<std::string> FileNames(const std::string& folder) override {
        Count(Op::List, folder);
        return inner_.FileNames(folder);
    }
    std::vector<std::string> FolderNames(const std::string& folder) override {
        Count(Op::List, folder);
        return inner_.FolderNames(folder);
    }
    bool FileExists(const std::string& path) override {
        Count(Op::Attributes, path);
        return inner_.FileExists(path);
    }
    bool FolderExists(const std::string& path) override {
        Count(Op::Attributes, path);
        return inner_.FolderExists(path);
    }
    void CreateFolders(const std::string& path) override {
        Count(Op::MakeFolder, path);
        inner_.CreateFolders(path);
    }
    void RemoveEmptyFolderIfPossible(const std::string& path) override {
        if (Refused(Op::Delete)) return;
        inner_.RemoveEmptyFolderIfPossible(path);
    }
    std::uint64_t FileSize(const std::string& path) override {
        Count(Op::Attributes, path);
        return inner_.FileSize(path);
    }

    std::unique_ptr<backup::FileReader> OpenRead(const std::string& path) override {
        Count(Op::Open, path);
        return std::make_unique<Reader>(*this, path, inner_.OpenRead(path));
    }
    std::unique_ptr<backup::FileWriter> CreateNew(const std::string& path) override {
        Count(Op::Open, path);
        return std::make_unique<Writer>(*this, path, inner_.CreateNew(path));
    }
    std::string ReadAll(const std::string& path) override {
        Count(Op::Open, path);
        Count(Op::Read, path);
        Check(Fault::Read, path);
        return inner_.ReadAll(path);
    }
    // Fails before anything is written, so the old file stays whole.
    void WriteAll(const std::string& path, std::string_view bytes) override {
        Count(Op::Write, path);
        Check(Fault::Write, path);
        inner_.WriteAll(path, Corrupted(path, bytes));
    }
    void Append(const std::string& path, std::string_view bytes) override {
        Count(Op::Write, path);
        Check(Fault::Write, path);
        inner_.Append(path, bytes);
    }

    backup::FileTimes Times(const std::string& path) override {
        Count(Op::Attributes, path);
        return inner_.Times(path);
    }
    void SetTimes(const std::string& path, const backup::FileTimes& times) override {
        Count(Op::Attributes, path);
        inner_.SetTimes(path, times);
    }
    // A file still open can be neither renamed nor removed, as on Windows, where the stores
    // open files without sharing their deletion.
    void Rename(const std::string& from, const std::string& to) override {
        Count(Op::Rename, from);
        Check(Fault::Rename, from);
        if (open_.contains(from)) throw backup::FileError(from, SystemText());
        inner_.Rename(from, to);
    }
    void RemoveFileIfPossible(const std::string& path) override {
        if (Refused(Op::Delete) || open_.contains(path)) return;
        inner_.RemoveFileIfPossible(path);
    }
    std::uint64_t FreeSpace(const std::string& folder) override {
        Count(Op::FreeSpace, folder);
        return freeSpace_ ? *freeSpace_ : inner_.FreeSpace(folder);
    }

  private:
    struct Armed {
        Op kind;
        int n;
        bool badAlloc;
    };

    // The system's reader, its reads counted and failed with the store's.
    class Reader : public backup::FileReader {
      public:
        Reader(FailingStore& store, std::string path, std::unique_ptr<backup::FileReader> inner)
            : store_(store), path_(std::move(path)), inner_(std::move(inner)) {
            store_.open_.insert(path_);
        }
        ~Reader() override { store_.open_.erase(store_.open_.find(path_)); }
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;
        std::size_t Read(char* buffer, std::size_t size) override {
            store_.Count(Op::Read, path_);
            store_.Check(Fault::Read, path_);
            return inner_->Read(buffer, size);
        }

      private:
        FailingStore& store_;
        std::string path_;
        std::unique_ptr<backup::FileReader> inner_;
    };

    // The system's writer, its writes and flushes counted and failed with the store's.
    class Writer : public backup::FileWriter {
      public:
        Writer(FailingStore& store, std::string path, std::unique_ptr<backup::FileWriter> inner)
            : store_(store), path_(std::move(path)), inner_(std::move(inner)) {
            store_.open_.insert(path_);
        }
        ~Writer() override { store_.open_.erase(store_.open_.find(path_)); }
        Writer(const Writer&) = delete;
        Writer& operator=(const Writer&) = delete;
        void Write(std::string_view bytes) override {
            store_.Count(Op::Write, path_);
            store_.Check(Fault::Write, path_);
            inner_->Write(store_.Corrupted(path_, bytes));
        }
        void Flush() override {
            store_.Count(Op::Flush, path_);
            inner_->Flush();
        }

      private:
        FailingStore& store_;
        std::string path_;
        std::unique_ptr<backup::FileWriter> inner_;
    };

    static std::size_t Index(Op kind) { return static_cast<std::size_t>(kind); }

    // Counts a call of `kind`; true when the armed fault strikes it.
    bool Strikes(Op kind) {
        const int n = ++calls_[Index(kind)];
        if (!armed_ || armed_->kind != kind || armed_->n != n) return false;
        fired_ = true;
        return true;
    }
    void Count(Op kind, const std::string& path) {
        if (!Strikes(kind)) return;
        if (armed_->badAlloc) throw std::bad_alloc();
        throw backup::FileError(path, SystemText());
    }
    // A removal that fails removes nothing and says nothing.
    bool Refused(Op kind) { return Strikes(kind); }

    bool Hits(Fault fault, const std::string& path) const {
        return fault_ == fault && !pathEnd_.empty() && path.ends_with(pathEnd_);
    }
    void Check(Fault fault, const std::string& path) const {
        if (Hits(fault, path)) throw backup::FileError(path, SystemText());
    }
    std::string Corrupted(const std::string& path, std::string_view bytes) const {
        std::string written(bytes);
        if (Hits(Fault::CorruptWrite, path) && !written.empty()) written.back() ^= 1;
        return written;
    }

    backup::FileStore& inner_ = backup::SystemFileStore();
    std::optional<Fault> fault_;
    std::string pathEnd_;
    std::optional<std::uint64_t> freeSpace_;
    std::optional<Armed> armed_;
    std::array<int, kAllOps.size()> calls_{};
    bool fired_ = false;
    // Paths of the readers and writers not yet closed, once for each.
    std::multiset<std::string> open_;
};

}  // namespace test_support
