// The process works in a given folder while the object lives, for tests of what a relative path
// reaches.
#pragma once

#include <filesystem>

namespace test_support {

class InFolder {
  public:
    explicit InFolder(const std::filesystem::path& folder) {
        std::filesystem::current_path(folder);
    }
    ~InFolder() { std::filesystem::current_path(before_); }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

  private:
    std::filesystem::path before_ = std::filesystem::current_path();
};

}  // namespace test_support
