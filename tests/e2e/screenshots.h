// Numbered screenshots in the driver's output folder, in the order they are taken.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/checks.h"

namespace e2e {

class Screenshots {
  public:
    explicit Screenshots(std::wstring folder) : folder_(std::move(folder)) {}
    // The program whose windows are painted before each picture; the numbering goes on.
    void Follow(DWORD processId) { processId_ = processId; }
    // Lets the program finish painting, then saves "NN-name.bmp"; a failure to save is a
    // failed check.
    void Take(Checks& checks, const std::wstring& name);

  private:
    std::wstring folder_;
    DWORD processId_ = 0;
    int taken_ = 0;
};

}  // namespace e2e
