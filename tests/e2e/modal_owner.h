// Who owns what the wizard opens: a window of the driver's own held in front, as another program
// holds the foreground while the wizard is worked, and the checks that a modal window is owned by
// the wizard's window and disables it while it is up.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/checks.h"

namespace e2e {

class ForegroundWindow {
  public:
    ForegroundWindow();
    ~ForegroundWindow();
    ForegroundWindow(const ForegroundWindow&) = delete;
    ForegroundWindow& operator=(const ForegroundWindow&) = delete;

    // Brings the window to the front; true once it is the foreground window.
    bool BringToFront() const;
    // Handles what is queued for the driver's window, so that no one waits on it.
    void Pump() const;

  private:
    HWND hwnd_ = nullptr;
};

// The dialog's owner is `owner`, which is disabled while the dialog is up.
void ExpectOwnedModal(Checks& checks, HWND dialog, HWND owner, const std::string& what);
// Once the dialog has gone, `owner` is enabled again.
void ExpectEnabledAgain(Checks& checks, HWND owner, const std::string& what);

}  // namespace e2e
