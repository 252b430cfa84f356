// Starting the wizard for a scenario: the program, its window, and a session over them.
#pragma once

#include <windows.h>

#include <memory>
#include <string>

#include "tests/e2e/checks.h"
#include "tests/e2e/program.h"
#include "tests/e2e/screenshots.h"
#include "tests/e2e/wizard_session.h"
#include "tests/e2e/wizard_window.h"

namespace e2e {

class Wizard {
  public:
    Wizard(Checks& checks, Program program, HWND main, Screenshots& shots)
        : program_(std::move(program)), window_(main), session_(checks, program_, window_, shots) {}
    Wizard(const Wizard&) = delete;
    Wizard& operator=(const Wizard&) = delete;

    const WizardWindow& window() const { return window_; }
    Session& session() { return session_; }

  private:
    Program program_;
    WizardWindow window_;
    Session session_;
};

// Starts the program and waits for its window; the pictures follow it from then on. Nothing,
// after a failed check, when it does not come up.
std::unique_ptr<Wizard> StartWizard(Checks& checks, const std::wstring& exe, Screenshots& shots);

}  // namespace e2e
