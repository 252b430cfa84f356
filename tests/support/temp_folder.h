// A fresh folder under the system's temporary folder, removed with all it holds when the test ends.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace test_support {

class TempFolder {
  public:
    // Throws when the folder cannot be made, so no test runs on a folder it does not own.
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "wizard_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder's path, ASCII only (so also its Windows-1250 form), without a trailing separator.
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace test_support
