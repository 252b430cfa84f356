// Without our component registered, page 2's Next cannot reach the table-access component: the
// access-check message names the system's error and the likely causes, and page 2 stays.
#include <filesystem>
#include <system_error>

#include "tests/e2e/data_folder.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/message_box.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

namespace {

// The message breaks its lines with a lone carriage return, so the opening ends in a blank line.
constexpr wchar_t kOpening[] =
    L"Při pokusu o přístup na databázový objekt došlo k následující chybě:\r\r";
// The fixed closing, which starts with a blank line after the system's text.
constexpr wchar_t kClosing[] =
    L"\r\rMožné příčiny: \r"
    L"• na tomto počítači není nainstalován program Vazuz A3\r"
    L"• knihovna pro přístup není zaregistrována\r\r"
    L"Kontaktujte prosím technickou podporu výhradně na e-mailu podpora@doplnky.example";

// The message's frame is fixed; between its pieces stands the system's text for the failed
// creation, whatever the system says.
void ExpectAccessCheckMessage(Checks& checks, const std::wstring& message) {
    const std::wstring opening = kOpening;
    const std::wstring closing = kClosing;
    // Requiring the message to be strictly longer than both pieces together leaves at least one
    // character between them. It also keeps the two pieces from overlapping.
    const bool framed = message.size() > opening.size() + closing.size() &&
                        message.starts_with(opening) && message.ends_with(closing);
    if (!checks.Expect(
            framed, "the access-check message in its frame; it reads \"" + Utf8(message) + "\"")) {
        return;
    }
    // The system's text is what remains after cutting off both pieces.
    const std::wstring reason =
        message.substr(opening.size(), message.size() - opening.size() - closing.size());
    // That text must be a single line that is not just spaces; its wording is not checked.
    checks.Expect(
        reason.find(L'\r') == std::wstring::npos &&
            reason.find_first_not_of(L' ') != std::wstring::npos,
        "the system's text, one line, between the frame's pieces: \"" + Utf8(reason) + "\"");
    // Printed to the log, since the text varies with the system.
    std::printf("   the system's text: %s\n", Utf8(reason).c_str());
}

}  // namespace

void UnregisteredScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("unregistered: data folder");
    std::error_code error;
    // The error_code form keeps a missing folder from throwing, and the result is ignored.
    // MakeDataFolder then starts from an empty place.
    std::filesystem::remove_all(kDataFolder, error);
    if (!checks.Expect(MakeDataFolder(kDataFolder, kAgendaFolder, kCompanyName),
                       "the data folder " + Utf8(kDataFolder) + " is made")) {
        return;
    }
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    // FoundControls is checked before the session is bound, so a wizard without its controls ends
    // the scenario here.
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();

    checks.Step("unregistered: Next on page 2");
    if (!s.OpenFolder(kDataFolder, 1)) return;
    PostClick(s.window().Next());
    std::optional<MessageBoxView> box = WaitForMessageBox(s.program().Id());
    if (checks.Expect(box.has_value(), "a message box after Next on page 2")) {
        checks.ExpectEqual(box->caption, kError, "message box caption");
        ExpectAccessCheckMessage(checks, box->Message());
        // Exactly one button, which must be labelled OK.
        checks.ExpectEqual(static_cast<long>(box->buttons.size()), 1, "one button");
        s.Shot(L"error-unregistered");
        checks.Expect(ClickButton(*box, L"OK"), "an OK button to click");
        s.ExpectBoxClosed();
    }
    // kChoosing means the wizard stayed on page 2 after the message was dismissed.
    if (!s.ExpectState(kChoosing)) return;
    // No second box may follow the first.
    s.ExpectNoMessageBox("after the access-check message");
    s.Shot(L"page2-after-error");
    s.Quit();
}

}  // namespace e2e
