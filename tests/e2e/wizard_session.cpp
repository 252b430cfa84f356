/*
 * Wraps one running wizard for the scenarios. The constructor locates the fixed controls once by
 * page, class and position, and the methods pair waiting, reading and clicking with recorded
 * expectations. ExpectState is the synchronisation point: clicks are posted without waiting, and
 * the next ExpectState polls until page and caption match before comparing enabled states.
 * Message-box helpers find boxes of the program's process, check their content and centring, and
 * take a picture. A false return tells the scenario to stop.
 */
#include "tests/e2e/wizard_session.h"

#include <commctrl.h>

#include <algorithm>

#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

// Each control is looked up by page, class and the coordinates passed to At; one that is not found
// stays null, and Found then reports false.
CodeControls FindCodeControls(const WizardWindow& window) {
    return {First(window.At(Area::Page3, L"Edit", 8, 24)),
            First(window.At(Area::Page3, L"Edit", 184, 24)),
            First(window.At(Area::Page3, L"Edit", 184, 72)),
            First(window.At(Area::Page3, L"Button", 120, 24)),
            First(window.At(Area::Page3, L"Button", 296, 24))};
}

// A list view is tried first, then a list box at the same place, so either kind of agenda list is
// accepted.
HWND FindAgendaList(const WizardWindow& window) {
    std::vector<HWND> lists = window.At(Area::Page2, L"SysListView32", 8, 80);
    if (lists.empty()) lists = window.At(Area::Page2, L"ListBox", 8, 80);
    return First(lists);
}

bool InState(const WizardWindow& window, const State& state) {
    // A state is reached only when both the shown page and the next button's caption match;
    // enabled states are compared afterwards.
    return window.ShownPage() == state.page && Text(window.Next()) == state.nextCaption;
}

std::wstring Buttons(const std::vector<std::wstring>& captions) {
    std::wstring joined;
    // {"&Ano", "&Ne"} joins to "[&Ano][&Ne]", so the count, order and captions of the buttons are
    // compared as one string.
    for (const std::wstring& caption : captions) joined += L"[" + caption + L"]";
    return joined;
}

}  // namespace

bool CodeControls::Found() const {
    const auto controls = All();
    return std::all_of(controls.begin(), controls.end(), [](HWND c) { return c != nullptr; });
}

bool CodeControls::AllEnabled() const {
    const auto controls = All();
    return std::all_of(controls.begin(), controls.end(), Enabled);
}

bool CodeControls::AllDisabled() const {
    const auto controls = All();
    // This is not the negation of AllEnabled: a mix of enabled and disabled controls makes both
    // false.
    return std::none_of(controls.begin(), controls.end(), Enabled);
}

// An empty search result becomes null, which FoundControls turns into a failed check.
HWND First(const std::vector<HWND>& found) { return found.empty() ? nullptr : found.front(); }

// Every control is looked up once, here; one created after the session is made stays null for the
// whole session.
Session::Session(Checks& checks, const Program& program, const WizardWindow& window,
                 Screenshots& shots)
    : checks_(checks),
      program_(program),
      window_(window),
      shots_(shots),
      codes_(FindCodeControls(window)),
      folder_(First(window.At(Area::Page2, L"Edit", 8, 24))),
      list_(FindAgendaList(window)),
      status_(First(window.At(Area::Page3, L"Static", 8, 240))),
      progress_(First(window.At(Area::Page3, PROGRESS_CLASSW, 8, 227))) {}

bool Session::FoundControls() {
    // && stops at the first failed group, so the groups after it are neither checked nor reported.
    return checks_.Expect(window_.Next() && window_.Previous() && window_.Quit(),
                          "the three wizard buttons in the button bar") &&
           checks_.Expect(folder_ && list_, "folder field and agenda list on page 2") &&
           checks_.Expect(codes_.Found(), "the five page-3 code controls") &&
           checks_.Expect(status_ != nullptr, "status line on page 3") &&
           checks_.Expect(progress_ != nullptr, "progress bar on page 3");
}

bool Session::ExpectState(const State& state) {
    const std::string in = std::string(" in state ") + state.name;
    const bool reached = WaitUntil([&] { return InState(window_, state); });
    // On success the message is empty, so Missed and its window queries run only on failure; the
    // enabled checks are skipped when the state is never reached.
    if (!checks_.Expect(reached, reached ? std::string() : Missed(state) + in)) return false;
    checks_.ExpectEqual(Enabled(window_.Previous()), state.previous,
                        "\"< Předchozí\" enabled" + in);
    checks_.ExpectEqual(Enabled(window_.Next()), state.next, "next button enabled" + in);
    checks_.ExpectEqual(Enabled(window_.Quit()), state.quit, "\"Konec\" enabled" + in);
    // true requires all five controls enabled; false is met when any one is disabled.
    checks_.ExpectEqual(codes_.AllEnabled(), state.codeControls,
                        "page-3 code controls enabled" + in);
    return true;
}

std::string Session::Missed(const State& state) const {
    std::string found = "page " + std::to_string(state.page) + " with \"" +
                        Utf8(state.nextCaption) + "\" expected; shown page " +
                        std::to_string(window_.ShownPage()) + ", next button \"" +
                        Utf8(Text(window_.Next())) + "\"";
    // If the program shows a message box, its caption and text are appended to the report.
    if (std::optional<MessageBoxView> box = FindMessageBox(program_.Id())) {
        found += ", a message box \"" + Utf8(box->caption) + "\": \"" + Utf8(box->Message()) + "\"";
    }
    return found;
}

void Session::ExpectNoMessageBox(const std::string& when) {
    checks_.Expect(!FindMessageBox(program_.Id()), "no message box " + when);
}

std::optional<MessageBoxView> Session::ExpectMessageBox(const std::wstring& caption,
                                                        const std::wstring& text,
                                                        const std::vector<std::wstring>& buttons,
                                                        const std::wstring& shotName) {
    std::optional<MessageBoxView> box = WaitForMessageBox(program_.Id());
    // When no box appears, the failure is recorded and the empty optional is returned, so callers
    // skip answering.
    if (!checks_.Expect(box.has_value(), "a message box \"" + Utf8(text) + "\"")) return box;
    checks_.ExpectEqual(box->caption, caption, "message box caption");
    checks_.ExpectEqual(box->Message(), text, "message box text");
    checks_.ExpectEqual(Buttons(box->buttons), Buttons(buttons), "message box buttons");
    const Rect place = RectIn(box->hwnd, nullptr);
    // dx is twice the offset of the box's centre from the screen's centre: a 400-wide box at left
    // 760 on a 1920 screen gives 2*760 + 400 - 1920 = 0, so the ±2 allowance is one pixel.
    const long dx = 2 * place.left + place.width - GetSystemMetrics(SM_CXSCREEN);
    const long dy = 2 * place.top + place.height - GetSystemMetrics(SM_CYSCREEN);
    checks_.Expect(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2,
                   "message box centred on the screen; found at " + Describe(place));
    // The picture is taken while the box is still open, before any answer.
    Shot(shotName);
    return box;
}

void Session::AnswerOk(const std::wstring& caption, const std::wstring& text,
                       const std::wstring& shotName) {
    if (auto box = ExpectMessageBox(caption, text, {L"OK"}, shotName)) {
        checks_.Expect(ClickButton(*box, L"OK"), "an OK button to click");
        // Waits for the close only when the box appeared and was answered.
        ExpectBoxClosed();
    }
}

void Session::ExpectBoxClosed() {
    checks_.Expect(WaitForNoMessageBox(program_.Id()), "the message box closes");
}

bool Session::TypeInto(HWND edit, const std::wstring& text, const std::string& what) {
    // Success needs the edit's text to equal the typed text exactly, so the edit must start empty.
    TypeText(edit, text);
    return checks_.Expect(
        WaitUntil([&] { return Text(edit) == text; }),
        what + " reads \"" + Utf8(text) + "\" after typing; it reads \"" + Utf8(Text(edit)) + "\"");
}

bool Session::Retype(HWND edit, const std::wstring& text, const std::string& what) {
    // Stops without typing when the edit could not be emptied.
    return checks_.Expect(SetText(edit, L""), what + " emptied") && TypeInto(edit, text, what);
}

void Session::ExpectStatus(const std::wstring& text) {
    checks_.Expect(
        WaitUntil([&] { return Text(status_) == text; }),
        "status line reads \"" + Utf8(text) + "\"; it reads \"" + Utf8(Text(status_)) + "\"");
}

bool Session::OpenFolder(const std::wstring& folder, int agendas) {
    // Starts from page 1: the posted Next must lead to page 2.
    PostClick(window_.Next());
    if (!ExpectState(kChoosing)) return false;
    // The folder is retyped only when the field holds something else; if retyping fails, the list
    // is not checked.
    if (Text(folder_) != folder && !Retype(folder_, folder, "folder field")) return false;
    // Waits until the list holds exactly that many entries.
    return checks_.Expect(WaitUntil([&] { return ListCount(list_) == agendas; }),
                          std::to_string(agendas) + " agendas listed for " + Utf8(folder) +
                              "; found " + std::to_string(ListCount(list_)));
}

void Session::Quit() {
    checks_.Step("Konec");
    // PostClick does not wait; the program gets the state timeout to end, and the exit code is
    // checked only when it did.
    PostClick(window_.Quit());
    if (checks_.Expect(program_.WaitForExit(kStateTimeoutMs), "the program ends after Konec")) {
        checks_.ExpectEqual(static_cast<long>(program_.ExitCode()), 0, "exit code");
    }
}

}  // namespace e2e
