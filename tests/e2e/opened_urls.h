// Web addresses the program opens, caught instead of a browser: while an OpenedUrls lives, the
// https protocol's "open" command writes the address into a file; the command it had comes back
// when it goes.
#pragma once

#include <optional>
#include <string>

namespace e2e {

class OpenedUrls {
  public:
    explicit OpenedUrls(std::wstring file);
    ~OpenedUrls();
    OpenedUrls(const OpenedUrls&) = delete;
    OpenedUrls& operator=(const OpenedUrls&) = delete;

    // Whether the command is in place.
    bool Ready() const { return ready_; }
    // Waits for an address to be opened and gives it, trimmed; nothing when none is.
    std::optional<std::wstring> Wait() const;

  private:
    std::wstring file_;
    std::optional<std::wstring> previous_;
    bool ready_ = false;
};

}  // namespace e2e
