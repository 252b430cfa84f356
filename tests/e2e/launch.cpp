/*
 * Starts the program, points the screenshots at its process, and waits up to kStartTimeoutMs for
 * its titled top-level window before handing both to a Wizard. If either step fails, the failure
 * is recorded through Checks and the result is null.
 */
#include "tests/e2e/launch.h"

#include "tests/e2e/wait.h"

namespace e2e {

std::unique_ptr<Wizard> StartWizard(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    std::optional<Program> program = Program::Start(exe);
    if (!checks.Expect(program.has_value(), "the program " + Utf8(exe) + " starts")) {
        return nullptr;
    }
    // Following the process before the wait means the "no-window" picture below is already taken
    // of this program.
    shots.Follow(program->Id());
    HWND main = nullptr;
    if (!checks.Expect(WaitUntil(
                           [&] {
                               main = FindTopLevel(program->Id(), kWizardTitle);
                               return main != nullptr;
                           },
                           kStartTimeoutMs),
                       "a window titled \"" + Utf8(kWizardTitle) + "\" appears")) {
        shots.Take(checks, L"no-window");
        return nullptr;
    }
    // The Program is moved into the Wizard, which owns it from here on. `program` is left
    // moved-from.
    return std::make_unique<Wizard>(checks, std::move(*program), main, shots);
}

}  // namespace e2e
