// Numbered screenshots in the driver's output folder, in the order they are taken.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/checks.h"

namespace e2e {

class Screenshots {
  public:
    Screenshots(std::wstring folder, DWORD processId)
        : folder_(std::move(folder)), processId_(processId) {}
    // Lets the program finish painting, then saves "NN-name.bmp"; a failure to save is a
    // failed check.
    void Take(Checks& checks, const std::wstring& name);

  private:
    std::wstring folder_;
    DWORD processId_;
    int taken_ = 0;
};

}  // namespace e2e
