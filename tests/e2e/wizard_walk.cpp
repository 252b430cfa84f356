/*
 * Drives one scripted pass through the wizard. It moves forward and back between pages, fills the
 * agenda folder and checks the limits of the page-3 fields, then checks the warnings Finish shows
 * for missing codes and an empty bank name. Each step posts a click or key and waits in
 * ExpectState. A false from ExpectState ends the walk, and WalkWizard then takes a "stopped"
 * picture instead of quitting the program. Walk holds only references into the Session, so it must
 * not outlive it.
 */
#include "tests/e2e/wizard_walk.h"

#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/message_box.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

// One walk through the wizard.
class Walk {
  public:
    explicit Walk(Session& session)
        : session_(session), checks_(session.checks()), window_(session.window()) {}

    bool Pages();
    bool FinishRefusals();

  private:
    // Every box the walk expects carries the warning caption.
    std::optional<MessageBoxView> ExpectWarning(const std::wstring& text,
                                                const std::vector<std::wstring>& buttons,
                                                const std::wstring& shotName) {
        return session_.ExpectMessageBox(kWarning, text, buttons, shotName);
    }

    Session& session_;
    Checks& checks_;
    const WizardWindow& window_;
};

bool Walk::Pages() {
    const CodeControls& codes = session_.codes();
    checks_.Step("page 1");
    if (!session_.ExpectState(kWelcome)) return false;
    session_.Shot(L"page1");

    checks_.Step("page 1 -> page 2");
    PostClick(window_.Next());
    if (!session_.ExpectState(kChoosing)) return false;
    // Checked only after page 2 is shown, so a box raised by the Next click has already had its
    // chance to appear.
    session_.ExpectNoMessageBox("after Next on page 1");

    checks_.Step("page 2: data folder");
    HWND folder = session_.FolderField();
    HWND list = session_.AgendaList();
    // The folder field is taken as empty on first arrival; the list checks run only when typing
    // succeeded.
    if (session_.TypeInto(folder, kDataFolder, "folder field")) {
        checks_.Expect(WaitUntil([&] { return ListCount(list) == 1; }),
                       "one agenda listed for " + Utf8(kDataFolder) + "; found " +
                           std::to_string(ListCount(list)));
        std::vector<ListLine> lines = ReadList(list, session_.program().Handle());
        // lines[0] is read only when exactly one line came back.
        if (checks_.ExpectEqual(static_cast<long>(lines.size()), 1, "agenda lines")) {
            checks_.ExpectEqual(lines[0].text, kCompanyName, "agenda line text");
            // value_or(true) lets a list with no tick state count as ticked, so only a line
            // explicitly unticked fails.
            checks_.Expect(lines[0].ticked.value_or(true), "the agenda is ticked");
        }
    }
    session_.Shot(L"page2");

    checks_.Step("page 2 -> page 1 -> page 2");
    PostClick(window_.Previous());
    if (!session_.ExpectState(kWelcome)) return false;
    PostClick(window_.Next());
    if (!session_.ExpectState(kChoosing)) return false;
    // Going back to page 1 and forward again must keep both the typed folder and the listed
    // agenda.
    checks_.ExpectEqual(Text(folder), kDataFolder, "folder field kept");
    checks_.ExpectEqual(ListCount(list), 1, "agendas listed again");

    checks_.Step("page 2 -> page 3");
    PostClick(window_.Next());
    if (!session_.ExpectState(kReady)) return false;
    checks_.ExpectEqual(Text(session_.StatusLine()), kReadyStatus, "status line");
    // Expected text limits: 11 characters for each code field, 50 for the bank name.
    for (auto [edit, limit] : {std::pair{codes.oldCode, 11}, std::pair{codes.newCode, 11},
                               std::pair{codes.bankName, 50}}) {
        DWORD_PTR length = 0;
        // The send's result is not checked: a failed send leaves length 0, which then fails the
        // comparison.
        SendMessageTimeoutW(edit, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
        checks_.ExpectEqual(static_cast<long>(length), limit, "most characters of a page-3 edit");
    }
    session_.Shot(L"page3");

    checks_.Step("page 3 -> page 2 -> page 3");
    PostClick(window_.Previous());
    if (!session_.ExpectState(kChoosing)) return false;
    PostClick(window_.Next());
    return session_.ExpectState(kReady);
}

bool Walk::FinishRefusals() {
    const CodeControls& codes = session_.codes();
    checks_.Step("Finish with both codes empty");
    // On page 3 the next button is Finish; with both codes empty, the warning is answered by
    // clicking OK.
    PostClick(window_.Next());
    if (auto box = ExpectWarning(kCodesMissing, {L"OK"}, L"warning-codes")) {
        checks_.Expect(ClickButton(*box, L"OK"), "an OK button to click");
        session_.ExpectBoxClosed();
    }
    if (!session_.ExpectState(kReady)) return false;

    checks_.Step("Finish with the new code empty, answered with Enter");
    // Only the old code is filled, so the same warning must appear for the missing new code,
    // closed this time with Enter.
    if (!session_.TypeInto(codes.oldCode, L"0800", "old code")) return false;
    PostClick(window_.Next());
    if (auto box = ExpectWarning(kCodesMissing, {L"OK"}, L"warning-new-code")) {
        PressKey(box->hwnd, VK_RETURN);
        session_.ExpectBoxClosed();
    }
    if (!session_.ExpectState(kReady)) return false;

    checks_.Step("Finish with an old code of blanks, answered with Escape");
    if (!session_.TypeInto(codes.newCode, L"2010", "new code")) return false;
    // SetText puts the blanks in directly; the test expects a code of three blanks to get the same
    // warning as an empty one.
    checks_.Expect(SetText(codes.oldCode, L"   "), "blanks pasted into the old code");
    PostClick(window_.Next());
    if (auto box = ExpectWarning(kCodesMissing, {L"OK"}, L"warning-blank-code")) {
        PressKey(box->hwnd, VK_ESCAPE);
        session_.ExpectBoxClosed();
    }
    if (!session_.ExpectState(kReady)) return false;

    checks_.Step("Finish with the bank name empty, answered with Escape");
    checks_.Expect(SetText(codes.oldCode, L"0800"), "the old code pasted");
    // With both codes set and the bank name empty, the two-button question is expected, and Escape
    // must close it.
    PostClick(window_.Next());
    if (auto box = ExpectWarning(kNameEmpty, {L"&Ano", L"&Ne"}, L"question-bank-name")) {
        PressKey(box->hwnd, VK_ESCAPE);
        session_.ExpectBoxClosed();
    }
    if (!session_.ExpectState(kReady)) return false;
    // After Escape the wizard must stay on page 3 with no further box and every field as it was.
    session_.ExpectNoMessageBox("after the question was answered with Escape");
    checks_.ExpectEqual(Text(codes.oldCode), L"0800", "old code kept");
    checks_.ExpectEqual(Text(codes.newCode), L"2010", "new code kept");
    checks_.ExpectEqual(Text(codes.bankName), L"", "bank name still empty");
    session_.Shot(L"page3-after-question");
    return true;
}

}  // namespace

void WalkWizard(Session& session) {
    if (!session.FoundControls()) return;
    Walk walk(session);
    // FinishRefusals runs only when Pages succeeded; stopping at either stage leaves the program
    // running.
    if (!walk.Pages() || !walk.FinishRefusals()) {
        session.Shot(L"stopped");
        return;
    }
    // Reached only after both stages passed.
    session.Quit();
}

}  // namespace e2e
