#include "tests/e2e/wizard_walk.h"

#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/message_box.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

constexpr wchar_t kNextCaption[] = L"Další >";
constexpr wchar_t kFinishCaption[] = L"Dokončit";
constexpr wchar_t kWarning[] = L"Varování";
constexpr wchar_t kCodesMissing[] = L"Původní i nový kód banky musí být vyplněn.";
constexpr wchar_t kNameEmpty[] =
    L"Políčko Název banky obsahuje prázný řetězec, bude tedy v adresáři firem vymazáno. "
    L"Chcete přesto pokračovat?";
constexpr wchar_t kReadyStatus[] = L"Operaci spustíte tlačítkem [Dokončit]";

// A row of the wizard's state table.
struct State {
    const char* name;
    int page;
    bool previous;
    bool next;
    const wchar_t* nextCaption;
    bool quit;
    bool codeControls;
};

constexpr State kWelcome{"Welcome", 1, false, true, kNextCaption, true, true};
constexpr State kChoosing{"Choosing agendas", 2, true, true, kNextCaption, true, true};
constexpr State kReady{"Ready", 3, true, true, kFinishCaption, true, true};

// The five page-3 code controls: the three edits and the two "..." buttons.
struct CodeControls {
    HWND oldCode = nullptr;
    HWND newCode = nullptr;
    HWND bankName = nullptr;
    HWND pickOld = nullptr;
    HWND pickNew = nullptr;

    bool Found() const { return oldCode && newCode && bankName && pickOld && pickNew; }
    bool AllEnabled() const {
        return Enabled(oldCode) && Enabled(newCode) && Enabled(bankName) && Enabled(pickOld) &&
               Enabled(pickNew);
    }
};

HWND First(const std::vector<HWND>& found) { return found.empty() ? nullptr : found.front(); }

CodeControls FindCodeControls(const WizardWindow& window) {
    return {First(window.At(Area::Page3, L"Edit", 8, 24)),
            First(window.At(Area::Page3, L"Edit", 184, 24)),
            First(window.At(Area::Page3, L"Edit", 184, 72)),
            First(window.At(Area::Page3, L"Button", 120, 24)),
            First(window.At(Area::Page3, L"Button", 296, 24))};
}

bool InState(const WizardWindow& window, const State& state) {
    return window.ShownPage() == state.page && Text(window.Next()) == state.nextCaption;
}

// Waits for the state's page and caption, then checks the enabled states. False when the
// wizard never got there: what follows would only repeat the failure.
bool ExpectState(Checks& checks, const WizardWindow& window, const CodeControls& codes,
                 const State& state) {
    const std::string in = std::string(" in state ") + state.name;
    if (!checks.Expect(WaitUntil([&] { return InState(window, state); }),
                       "page " + std::to_string(state.page) + " with \"" + Utf8(state.nextCaption) +
                           "\"" + in + "; shown page " + std::to_string(window.ShownPage()) +
                           ", next button \"" + Utf8(Text(window.Next())) + "\"")) {
        return false;
    }
    checks.ExpectEqual(Enabled(window.Previous()), state.previous, "\"< Předchozí\" enabled" + in);
    checks.ExpectEqual(Enabled(window.Next()), state.next, "next button enabled" + in);
    checks.ExpectEqual(Enabled(window.Quit()), state.quit, "\"Konec\" enabled" + in);
    checks.ExpectEqual(codes.AllEnabled(), state.codeControls, "page-3 code controls enabled" + in);
    return true;
}

void ExpectNoMessageBox(Checks& checks, const Program& program, const std::string& when) {
    checks.Expect(!FindMessageBox(program.Id()), "no message box " + when);
}

// Waits for the box, checks it and takes its picture; the caller answers it.
std::optional<MessageBoxView> ExpectMessageBox(Checks& checks, const Program& program,
                                               Screenshots& shots, const std::wstring& text,
                                               const std::vector<std::wstring>& buttons,
                                               const std::wstring& shotName) {
    std::optional<MessageBoxView> box = WaitForMessageBox(program.Id());
    if (!checks.Expect(box.has_value(), "a message box \"" + Utf8(text) + "\"")) return box;
    checks.ExpectEqual(box->caption, kWarning, "message box caption");
    checks.ExpectEqual(box->Message(), text, "message box text");
    std::wstring found;
    for (const std::wstring& b : box->buttons) found += L"[" + b + L"]";
    std::wstring wanted;
    for (const std::wstring& b : buttons) wanted += L"[" + b + L"]";
    checks.ExpectEqual(found, wanted, "message box buttons");
    const Rect place = RectIn(box->hwnd, nullptr);
    const long dx = 2 * place.left + place.width - GetSystemMetrics(SM_CXSCREEN);
    const long dy = 2 * place.top + place.height - GetSystemMetrics(SM_CYSCREEN);
    checks.Expect(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2,
                  "message box centred on the screen; found at " + Describe(place));
    shots.Take(checks, shotName);
    return box;
}

void ExpectBoxClosed(Checks& checks, const Program& program) {
    checks.Expect(WaitForNoMessageBox(program.Id()), "the message box closes");
}

bool TypeInto(Checks& checks, HWND edit, const std::wstring& text, const std::string& what) {
    TypeText(edit, text);
    return checks.Expect(
        WaitUntil([&] { return Text(edit) == text; }),
        what + " reads \"" + Utf8(text) + "\" after typing; it reads \"" + Utf8(Text(edit)) + "\"");
}

bool WalkPages(Checks& checks, const WizardWindow& window, const CodeControls& codes,
               const Program& program, Screenshots& shots) {
    checks.Step("page 1");
    if (!ExpectState(checks, window, codes, kWelcome)) return false;
    shots.Take(checks, L"page1");

    checks.Step("page 1 -> page 2");
    PostClick(window.Next());
    if (!ExpectState(checks, window, codes, kChoosing)) return false;
    ExpectNoMessageBox(checks, program, "after Next on page 1");

    checks.Step("page 2: data folder");
    HWND folder = First(window.At(Area::Page2, L"Edit", 8, 24));
    std::vector<HWND> lists = window.At(Area::Page2, L"SysListView32", 8, 80);
    if (lists.empty()) lists = window.At(Area::Page2, L"ListBox", 8, 80);
    HWND list = First(lists);
    if (checks.Expect(folder && list, "folder field and agenda list on page 2") &&
        TypeInto(checks, folder, kDataFolder, "folder field")) {
        checks.Expect(WaitUntil([&] { return ListCount(list) == 1; }),
                      "one agenda listed for " + Utf8(kDataFolder) + "; found " +
                          std::to_string(ListCount(list)));
        std::vector<ListLine> lines = ReadList(list, program.Handle());
        if (checks.ExpectEqual(static_cast<long>(lines.size()), 1, "agenda lines")) {
            checks.ExpectEqual(lines[0].text, kCompanyName, "agenda line text");
            checks.Expect(lines[0].ticked.value_or(true), "the agenda is ticked");
        }
    }
    shots.Take(checks, L"page2");

    checks.Step("page 2 -> page 1 -> page 2");
    PostClick(window.Previous());
    if (!ExpectState(checks, window, codes, kWelcome)) return false;
    PostClick(window.Next());
    if (!ExpectState(checks, window, codes, kChoosing)) return false;
    if (folder) checks.ExpectEqual(Text(folder), kDataFolder, "folder field kept");
    if (list) checks.ExpectEqual(ListCount(list), 1, "agendas listed again");

    checks.Step("page 2 -> page 3");
    PostClick(window.Next());
    if (!ExpectState(checks, window, codes, kReady)) return false;
    HWND status = First(window.At(Area::Page3, L"Static", 8, 240));
    if (checks.Expect(status != nullptr, "status line on page 3")) {
        checks.ExpectEqual(Text(status), kReadyStatus, "status line");
    }
    for (auto [edit, limit] : {std::pair{codes.oldCode, 11}, std::pair{codes.newCode, 11},
                               std::pair{codes.bankName, 50}}) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(edit, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
        checks.ExpectEqual(static_cast<long>(length), limit, "most characters of a page-3 edit");
    }
    shots.Take(checks, L"page3");

    checks.Step("page 3 -> page 2 -> page 3");
    PostClick(window.Previous());
    if (!ExpectState(checks, window, codes, kChoosing)) return false;
    PostClick(window.Next());
    return ExpectState(checks, window, codes, kReady);
}

bool WalkFinishRefusals(Checks& checks, const WizardWindow& window, const CodeControls& codes,
                        const Program& program, Screenshots& shots) {
    checks.Step("Finish with both codes empty");
    PostClick(window.Next());
    if (auto box =
            ExpectMessageBox(checks, program, shots, kCodesMissing, {L"OK"}, L"warning-codes")) {
        checks.Expect(ClickButton(*box, L"OK"), "an OK button to click");
        ExpectBoxClosed(checks, program);
    }
    if (!ExpectState(checks, window, codes, kReady)) return false;

    checks.Step("Finish with the new code empty");
    if (!TypeInto(checks, codes.oldCode, L"0800", "old code")) return false;
    PostClick(window.Next());
    if (auto box =
            ExpectMessageBox(checks, program, shots, kCodesMissing, {L"OK"}, L"warning-new-code")) {
        PressKey(box->hwnd, VK_RETURN);
        ExpectBoxClosed(checks, program);
    }
    if (!ExpectState(checks, window, codes, kReady)) return false;

    checks.Step("Finish with the bank name empty, answered with Escape");
    if (!TypeInto(checks, codes.newCode, L"2010", "new code")) return false;
    PostClick(window.Next());
    if (auto box = ExpectMessageBox(checks, program, shots, kNameEmpty, {L"&Ano", L"&Ne"},
                                    L"question-bank-name")) {
        PressKey(box->hwnd, VK_ESCAPE);
        ExpectBoxClosed(checks, program);
    }
    if (!ExpectState(checks, window, codes, kReady)) return false;
    ExpectNoMessageBox(checks, program, "after the question was answered with Escape");
    checks.ExpectEqual(Text(codes.oldCode), L"0800", "old code kept");
    checks.ExpectEqual(Text(codes.newCode), L"2010", "new code kept");
    checks.ExpectEqual(Text(codes.bankName), L"", "bank name still empty");
    shots.Take(checks, L"page3-after-question");
    return true;
}

}  // namespace

void WalkWizard(Checks& checks, const Program& program, const WizardWindow& window,
                Screenshots& shots) {
    const CodeControls codes = FindCodeControls(window);
    if (!checks.Expect(window.Next() && window.Previous() && window.Quit(),
                       "the three wizard buttons in the button bar") ||
        !checks.Expect(codes.Found(), "the five page-3 code controls")) {
        return;
    }
    if (!WalkPages(checks, window, codes, program, shots) ||
        !WalkFinishRefusals(checks, window, codes, program, shots)) {
        shots.Take(checks, L"stopped");
        return;
    }

    checks.Step("Konec");
    PostClick(window.Quit());
    if (checks.Expect(program.WaitForExit(kStateTimeoutMs), "the program ends after Konec")) {
        checks.ExpectEqual(static_cast<long>(program.ExitCode()), 0, "exit code");
    }
}

}  // namespace e2e
