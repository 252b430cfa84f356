// A data folder in a fresh temporary folder: files written and read by their UTF-8 paths relative
// to it, as the system holds them, and the same paths in Windows-1250 as the code under test
// takes them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/backup/run_folder.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace backup_test {

// A file's bytes and time of last write.
struct FileState {
    std::string bytes;
    std::filesystem::file_time_type written;
    bool operator==(const FileState&) const = default;
};

// Relative UTF-8 path -> state, for every file under a folder.
using Snapshot = std::map<std::string, FileState>;

class DataFolderTest : public ::testing::Test {
  protected:
    std::filesystem::path Native(const std::string& utf8Relative) const {
        return folder_.Path() / utf8Relative;
    }
    // The data folder in Windows-1250, ending with the separator.
    std::string DataPath() const { return text::FromUtf8(folder_.Path().string() + "/"); }
    std::string Path(const std::string& utf8Relative) const {
        return DataPath() + text::FromUtf8(utf8Relative);
    }
    // The UTF-8 form of a Windows-1250 path under the data folder, relative to it.
    std::string Relative(const std::string& ansiPath) const {
        return text::ToUtf8(ansiPath.substr(DataPath().size()));
    }

    void Write(const std::string& utf8Relative, std::string_view bytes) const {
        std::filesystem::create_directories(Native(utf8Relative).parent_path());
        std::ofstream(Native(utf8Relative), std::ios::binary) << bytes;
    }
    std::string Read(const std::string& utf8Relative) const {
        std::ifstream in(Native(utf8Relative), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& utf8Relative) const {
        return std::filesystem::exists(Native(utf8Relative));
    }

    // Every file under the folder; the backups folder left out unless asked for.
    Snapshot Take(const std::string& utf8Relative = "", bool withBackups = false) const {
        Snapshot files;
        const std::filesystem::path root = Native(utf8Relative);
        const std::string backups = text::ToUtf8(backup::BackupsFolderName());
        for (auto it = std::filesystem::recursive_directory_iterator(root);
             it != std::filesystem::recursive_directory_iterator(); ++it) {
            if (!withBackups && it->is_directory() && it->path().filename() == backups) {
                it.disable_recursion_pending();
            }
            if (!it->is_regular_file()) continue;
            const std::string relative = it->path().lexically_relative(root).string();
            files[relative] = FileState{ReadNative(it->path()), it->last_write_time()};
        }
        return files;
    }

    // Files under the data folder whose names end with ".tmp".
    std::vector<std::string> Temporaries() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path())) {
            if (entry.path().extension() == ".tmp") found.push_back(entry.path().string());
        }
        return found;
    }

  private:
    static std::string ReadNative(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test_support::TempFolder folder_;
};

}  // namespace backup_test
