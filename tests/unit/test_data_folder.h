// A Vazuz A3 data folder made for one test in a temporary folder, removed when the test ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

#include "data/file_system.h"
#include "text/ansi_text.h"

namespace testing_support {

class TestDataFolder {
  public:
    TestDataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wizard_XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) root_ = pattern;
    }
    ~TestDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TestDataFolder(const TestDataFolder&) = delete;
    TestDataFolder& operator=(const TestDataFolder&) = delete;

    // The folder's path without a trailing separator (ASCII, so also its Windows-1250 form).
    std::string Path() const { return root_.string(); }
    // The path as the wizard's DataPath holds it.
    std::string DataPath() const { return Path() + data::kPathSeparator; }
    std::filesystem::path Native(const std::string& relative) const { return root_ / relative; }

    // An agenda folder; its AGENDA.INI names the company (UTF-8) unless no name is given.
    void AddAgenda(const std::string& folder, const std::optional<std::string>& companyUtf8) {
        std::filesystem::create_directories(root_ / folder);
        if (companyUtf8) {
            WriteFile(folder + "/AGENDA.INI",
                      text::Cz("[Údaje o firmě]\r\nIČO=12345678\r\nNázev-obchodní=" + *companyUtf8 +
                               "\r\n"));
        }
    }

    void WriteFile(const std::string& relative, const std::string& bytes) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path root_;
};

}  // namespace testing_support
