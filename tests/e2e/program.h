// The program under test, started as a child process and ended if it outlives the driver.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "tests/support/win32/test_owners.h"

namespace e2e {

class Program {
  public:
    // Starts the executable with its own folder as working folder; nothing when it cannot start.
    static std::optional<Program> Start(const std::wstring& path);

    Program(Program&&) = default;
    Program& operator=(Program&&) = default;
    ~Program();

    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }
    bool Running() const;
    // Waits for the process to end; false when it still runs at the deadline.
    bool WaitForExit(DWORD timeoutMs) const;
    DWORD ExitCode() const;

  private:
    Program(test_support::UniqueHandle process, DWORD id) : process_(std::move(process)), id_(id) {}

    test_support::UniqueHandle process_;
    DWORD id_ = 0;
};

}  // namespace e2e
