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

// One walk through the wizard, with what every step needs at hand.
class Walk {
  public:
    Walk(Checks& checks, const Program& program, const WizardWindow& window, Screenshots& shots)
        : checks_(checks),
          program_(program),
          window_(window),
          shots_(shots),
          codes_(FindCodeControls(window)) {}

    bool FoundControls() {
        return checks_.Expect(window_.Next() && window_.Previous() && window_.Quit(),
                              "the three wizard buttons in the button bar") &&
               checks_.Expect(codes_.Found(), "the five page-3 code controls");
    }
    bool Pages();
    bool FinishRefusals();
    void Quit();
    void Shot(const std::wstring& name) { shots_.Take(checks_, name); }

  private:
    bool ExpectState(const State& state);
    std::string Missed(const State& state) const;
    void ExpectNoMessageBox(const std::string& when);
    std::optional<MessageBoxView> ExpectMessageBox(const std::wstring& text,
                                                   const std::vector<std::wstring>& buttons,
                                                   const std::wstring& shotName);
    void ExpectBoxClosed();
    bool TypeInto(HWND edit, const std::wstring& text, const std::string& what);

    Checks& checks_;
    const Program& program_;
    const WizardWindow& window_;
    Screenshots& shots_;
    const CodeControls codes_;
};

// Waits for the state's page and caption, then checks the enabled states. False when the
// wizard never got there: what follows would only repeat the failure.
bool Walk::ExpectState(const State& state) {
    const std::string in = std::string(" in state ") + state.name;
    const bool reached = WaitUntil([&] { return InState(window_, state); });
    if (!checks_.Expect(reached, reached ? std::string() : Missed(state) + in)) return false;
    checks_.ExpectEqual(Enabled(window_.Previous()), state.previous,
                        "\"< Předchozí\" enabled" + in);
    checks_.ExpectEqual(Enabled(window_.Next()), state.next, "next button enabled" + in);
    checks_.ExpectEqual(Enabled(window_.Quit()), state.quit, "\"Konec\" enabled" + in);
    checks_.ExpectEqual(codes_.AllEnabled(), state.codeControls,
                        "page-3 code controls enabled" + in);
    return true;
}

// What the window shows instead of the state's page and caption.
std::string Walk::Missed(const State& state) const {
    std::string found = "page " + std::to_string(state.page) + " with \"" +
                        Utf8(state.nextCaption) + "\" expected; shown page " +
                        std::to_string(window_.ShownPage()) + ", next button \"" +
                        Utf8(Text(window_.Next())) + "\"";
    if (std::optional<MessageBoxView> box = FindMessageBox(program_.Id())) {
        found += ", a message box \"" + Utf8(box->caption) + "\": \"" + Utf8(box->Message()) + "\"";
    }
    return found;
}

void Walk::ExpectNoMessageBox(const std::string& when) {
    checks_.Expect(!FindMessageBox(program_.Id()), "no message box " + when);
}

// Waits for the box, checks it and takes its picture; the caller answers it.
std::optional<MessageBoxView> Walk::ExpectMessageBox(const std::wstring& text,
                                                     const std::vector<std::wstring>& buttons,
                                                     const std::wstring& shotName) {
    std::optional<MessageBoxView> box = WaitForMessageBox(program_.Id());
    if (!checks_.Expect(box.has_value(), "a message box \"" + Utf8(text) + "\"")) return box;
    checks_.ExpectEqual(box->caption, kWarning, "message box caption");
    checks_.ExpectEqual(box->Message(), text, "message box text");
    std::wstring found;
    for (const std::wstring& b : box->buttons) found += L"[" + b + L"]";
    std::wstring wanted;
    for (const std::wstring& b : buttons) wanted += L"[" + b + L"]";
    checks_.ExpectEqual(found, wanted, "message box buttons");
    const Rect place = RectIn(box->hwnd, nullptr);
    const long dx = 2 * place.left + place.width - GetSystemMetrics(SM_CXSCREEN);
    const long dy = 2 * place.top + place.height - GetSystemMetrics(SM_CYSCREEN);
    checks_.Expect(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2,
                   "message box centred on the screen; found at " + Describe(place));
    Shot(shotName);
    return box;
}

void Walk::ExpectBoxClosed() {
    checks_.Expect(WaitForNoMessageBox(program_.Id()), "the message box closes");
}

bool Walk::TypeInto(HWND edit, const std::wstring& text, const std::string& what) {
    TypeText(edit, text);
    return checks_.Expect(
        WaitUntil([&] { return Text(edit) == text; }),
        what + " reads \"" + Utf8(text) + "\" after typing; it reads \"" + Utf8(Text(edit)) + "\"");
}

bool Walk::Pages() {
    checks_.Step("page 1");
    if (!ExpectState(kWelcome)) return false;
    Shot(L"page1");

    checks_.Step("page 1 -> page 2");
    PostClick(window_.Next());
    if (!ExpectState(kChoosing)) return false;
    ExpectNoMessageBox("after Next on page 1");

    checks_.Step("page 2: data folder");
    HWND folder = First(window_.At(Area::Page2, L"Edit", 8, 24));
    std::vector<HWND> lists = window_.At(Area::Page2, L"SysListView32", 8, 80);
    if (lists.empty()) lists = window_.At(Area::Page2, L"ListBox", 8, 80);
    HWND list = First(lists);
    if (checks_.Expect(folder && list, "folder field and agenda list on page 2") &&
        TypeInto(folder, kDataFolder, "folder field")) {
        checks_.Expect(WaitUntil([&] { return ListCount(list) == 1; }),
                       "one agenda listed for " + Utf8(kDataFolder) + "; found " +
                           std::to_string(ListCount(list)));
        std::vector<ListLine> lines = ReadList(list, program_.Handle());
        if (checks_.ExpectEqual(static_cast<long>(lines.size()), 1, "agenda lines")) {
            checks_.ExpectEqual(lines[0].text, kCompanyName, "agenda line text");
            checks_.Expect(lines[0].ticked.value_or(true), "the agenda is ticked");
        }
    }
    Shot(L"page2");

    checks_.Step("page 2 -> page 1 -> page 2");
    PostClick(window_.Previous());
    if (!ExpectState(kWelcome)) return false;
    PostClick(window_.Next());
    if (!ExpectState(kChoosing)) return false;
    if (folder) checks_.ExpectEqual(Text(folder), kDataFolder, "folder field kept");
    if (list) checks_.ExpectEqual(ListCount(list), 1, "agendas listed again");

    checks_.Step("page 2 -> page 3");
    PostClick(window_.Next());
    if (!ExpectState(kReady)) return false;
    HWND status = First(window_.At(Area::Page3, L"Static", 8, 240));
    if (checks_.Expect(status != nullptr, "status line on page 3")) {
        checks_.ExpectEqual(Text(status), kReadyStatus, "status line");
    }
    for (auto [edit, limit] : {std::pair{codes_.oldCode, 11}, std::pair{codes_.newCode, 11},
                               std::pair{codes_.bankName, 50}}) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(edit, EM_GETLIMITTEXT, 0, 0, SMTO_ABORTIFHUNG, 2000, &length);
        checks_.ExpectEqual(static_cast<long>(length), limit, "most characters of a page-3 edit");
    }
    Shot(L"page3");

    checks_.Step("page 3 -> page 2 -> page 3");
    PostClick(window_.Previous());
    if (!ExpectState(kChoosing)) return false;
    PostClick(window_.Next());
    return ExpectState(kReady);
}

bool Walk::FinishRefusals() {
    checks_.Step("Finish with both codes empty");
    PostClick(window_.Next());
    if (auto box = ExpectMessageBox(kCodesMissing, {L"OK"}, L"warning-codes")) {
        checks_.Expect(ClickButton(*box, L"OK"), "an OK button to click");
        ExpectBoxClosed();
    }
    if (!ExpectState(kReady)) return false;

    checks_.Step("Finish with the new code empty, answered with Enter");
    if (!TypeInto(codes_.oldCode, L"0800", "old code")) return false;
    PostClick(window_.Next());
    if (auto box = ExpectMessageBox(kCodesMissing, {L"OK"}, L"warning-new-code")) {
        PressKey(box->hwnd, VK_RETURN);
        ExpectBoxClosed();
    }
    if (!ExpectState(kReady)) return false;

    checks_.Step("Finish with an old code of blanks, answered with Escape");
    if (!TypeInto(codes_.newCode, L"2010", "new code")) return false;
    checks_.Expect(SetText(codes_.oldCode, L"   "), "blanks pasted into the old code");
    PostClick(window_.Next());
    if (auto box = ExpectMessageBox(kCodesMissing, {L"OK"}, L"warning-blank-code")) {
        PressKey(box->hwnd, VK_ESCAPE);
        ExpectBoxClosed();
    }
    if (!ExpectState(kReady)) return false;

    checks_.Step("Finish with the bank name empty, answered with Escape");
    checks_.Expect(SetText(codes_.oldCode, L"0800"), "the old code pasted");
    PostClick(window_.Next());
    if (auto box = ExpectMessageBox(kNameEmpty, {L"&Ano", L"&Ne"}, L"question-bank-name")) {
        PressKey(box->hwnd, VK_ESCAPE);
        ExpectBoxClosed();
    }
    if (!ExpectState(kReady)) return false;
    ExpectNoMessageBox("after the question was answered with Escape");
    checks_.ExpectEqual(Text(codes_.oldCode), L"0800", "old code kept");
    checks_.ExpectEqual(Text(codes_.newCode), L"2010", "new code kept");
    checks_.ExpectEqual(Text(codes_.bankName), L"", "bank name still empty");
    Shot(L"page3-after-question");
    return true;
}

void Walk::Quit() {
    checks_.Step("Konec");
    PostClick(window_.Quit());
    if (checks_.Expect(program_.WaitForExit(kStateTimeoutMs), "the program ends after Konec")) {
        checks_.ExpectEqual(static_cast<long>(program_.ExitCode()), 0, "exit code");
    }
}

}  // namespace

void WalkWizard(Checks& checks, const Program& program, const WizardWindow& window,
                Screenshots& shots) {
    Walk walk(checks, program, window, shots);
    if (!walk.FoundControls()) return;
    if (!walk.Pages() || !walk.FinishRefusals()) {
        walk.Shot(L"stopped");
        return;
    }
    walk.Quit();
}

}  // namespace e2e
