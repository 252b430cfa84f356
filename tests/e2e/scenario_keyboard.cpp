#include <windows.h>

#include <commctrl.h>

#include <filesystem>

#include "tests/e2e/bank_picker.h"
#include "tests/e2e/check_list.h"
#include "tests/e2e/folder_browser.h"
#include "tests/e2e/input.h"
#include "tests/e2e/keyboard_walk.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/modal_owner.h"
#include "tests/e2e/opened_urls.h"
#include "tests/e2e/pass_folder.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/remote_text.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/tab_order.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

namespace {

constexpr wchar_t kRaiffeisen[] = L"Raiffeisenbank a.s.";

const AgendaData kAgenda{
    kAgendaFolder,
    kCompanyName,
    Rows{{"1", "Alfa Brno s.r.o.", "6100", "Equa bank a.s."},
         {"2", "Bětka a syn", "0800", "Česká spořitelna, a.s."}},
    Rows{{"0", "1", "123456789", "6100"}},
};
const std::vector<PreviewRow> kPreview{{std::wstring(kCompanyName) + L" (001)", 1, 1, 0}};

// A subfolder made for the browse dialog and removed while the dialog shows it.
constexpr wchar_t kGoneFolder[] = L"Zmizela";

// A key pressed in a dialog: where its focus is, or on the dialog itself when none of its
// controls has the focus, as the keyboard then sends it to the active window.
void PressInDialog(HWND dialog, WPARAM virtualKey) {
    HWND focus = FocusOf(dialog);
    PressKey(focus && GetAncestor(focus, GA_ROOT) == dialog ? focus : dialog, virtualKey);
}

class KeyboardRun {
  public:
    KeyboardRun(Session& session, const std::filesystem::path& folder)
        : s_(session),
          checks_(session.checks()),
          codes_(session.codes()),
          main_(session.window().Main()),
          folder_(folder) {}

    bool Page1();
    bool Page2();
    void BrowseDialog();
    bool Page3();
    void EmptyPicker();
    bool ToPage3Again();
    void Picker();
    void QuestionAndPreview();
    void OwnedWhileElsewhere();

  private:
    std::optional<BankPicker> OpenPickerWithEnter(HWND button, const std::string& what);
    // Enter on the web address and the space bar on the maker's line open the maker's web page.
    void Links(const std::vector<NamedControl>& stops);
    std::optional<FolderBrowser> OpenBrowserWithAltDown();
    void Names(const std::vector<NamedControl>& stops) {
        for (const NamedControl& stop : stops) ExpectNamed(checks_, stop);
    }
    bool PressEnterOn(HWND button) {
        const std::vector<NamedControl> stops =
            MainWindowStops(s_.window(), s_.window().ShownPage());
        return checks_.Expect(TabTo(stops, button), "Tab reaches \"" + Utf8(Text(button)) + "\"") &&
               PressAtFocus(main_, VK_RETURN);
    }
    bool PickerClosed() { return WaitForPickerClosed(s_.program().Id()); }
    void ExpectCodes(const std::wstring& oldCode, const std::wstring& newCode,
                     const std::wstring& name) {
        checks_.ExpectEqual(Text(codes_.oldCode), oldCode, "old code");
        checks_.ExpectEqual(Text(codes_.newCode), newCode, "new code");
        checks_.ExpectEqual(Text(codes_.bankName), name, "bank name");
    }

    Session& s_;
    Checks& checks_;
    const CodeControls& codes_;
    const HWND main_;
    const std::filesystem::path folder_;
};

void KeyboardRun::Links(const std::vector<NamedControl>& stops) {
    checks_.Step("keyboard: the links");
    struct Link {
        const char* name;
        WPARAM key;
    };
    for (const Link& link : {Link{"Label14", VK_RETURN}, Link{"Label7", VK_SPACE}}) {
        const OpenedUrls opened(L"C:\\opened-url.txt");
        if (!checks_.Expect(opened.Ready(), "https addresses are caught for the test")) return;
        HWND target = nullptr;
        for (const NamedControl& stop : stops) {
            if (stop.name == link.name) target = stop.hwnd;
        }
        const std::string what =
            std::string(link.name) + (link.key == VK_RETURN ? ", Enter" : ", space bar");
        if (!checks_.Expect(target != nullptr && TabTo(stops, target),
                            what + ": Tab reaches the link") ||
            !checks_.Expect(PressAtFocus(main_, link.key), what + ": the key pressed")) {
            continue;
        }
        const std::optional<std::wstring> url = opened.Wait();
        checks_.Expect(url == std::wstring(L"https://www.doplnky.example"),
                       what + ": opens https://www.doplnky.example; opened " +
                           (url ? Utf8(*url) : std::string("nothing")));
        // The page opens in a window of its own; the walk goes on in the wizard.
        SetForegroundWindow(main_);
        checks_.Expect(WaitUntil([&] { return FocusOf(main_) != nullptr; }),
                       what + ": the wizard has the focus again");
    }
}

bool KeyboardRun::Page1() {
    checks_.Step("keyboard: page 1");
    if (!s_.ExpectState(kWelcome)) return false;
    const std::vector<NamedControl> stops = MainWindowStops(s_.window(), 1);
    WalkTabOrder(checks_, stops, "page 1");
    Names(stops);
    Links(stops);
    if (!PressEnterOn(s_.window().Next())) return false;
    return s_.ExpectState(kChoosing);
}

bool KeyboardRun::Page2() {
    checks_.Step("keyboard: page 2");
    if (!s_.TypeInto(s_.FolderField(), kDataFolder, "folder field")) return false;
    checks_.Expect(WaitUntil([&] { return ListCount(s_.AgendaList()) == 1; }),
                   "one agenda listed for the typed folder");
    const std::vector<NamedControl> stops = MainWindowStops(s_.window(), 2);
    WalkTabOrder(checks_, stops, "page 2");
    Names(stops);
    return true;
}

std::optional<FolderBrowser> KeyboardRun::OpenBrowserWithAltDown() {
    const std::vector<NamedControl> stops = MainWindowStops(s_.window(), 2);
    if (!checks_.Expect(TabTo(stops, s_.FolderField()), "Tab reaches the folder field")) {
        return std::nullopt;
    }
    PressAltDown(s_.FolderField());
    std::optional<FolderBrowser> browser =
        FolderBrowser::WaitFor(s_.program().Id(), s_.program().Handle());
    if (checks_.Expect(browser.has_value(), "Alt+Down opens the folder-browse dialog")) {
        ExpectOwnedModal(checks_, browser->Window(), main_, "the folder-browse dialog");
    }
    return browser;
}

void KeyboardRun::BrowseDialog() {
    checks_.Step("keyboard: Alt+Down on the folder field, left with Escape");
    const std::filesystem::path gone = folder_ / kGoneFolder;
    std::error_code error;
    std::filesystem::create_directory(gone, error);
    std::optional<FolderBrowser> browser = OpenBrowserWithAltDown();
    if (!browser) return;
    checks_.Expect(
        WaitUntil([&] { return browser->SelectedName() == L"data"; }),
        "the dialog opens at the folder typed; it shows \"" + Utf8(browser->SelectedName()) + "\"");
    checks_.Expect(WaitUntil([&] { return Enabled(browser->Ok()); }),
                   "OK is enabled on an existing folder");
    checks_.Expect(browser->SelectSubfolder(kGoneFolder), "the subfolder selected");
    s_.Shot(L"keyboard-browse");
    checks_.Expect(browser->SelectParent() && std::filesystem::remove(gone, error),
                   "back to the data folder, and the subfolder removed");
    checks_.Expect(
        browser->SelectSubfolder(kGoneFolder) && WaitUntil([&] { return !Enabled(browser->Ok()); }),
        "OK is disabled on a folder that no longer exists");
    checks_.Expect(browser->SelectParent() && browser->SelectSubfolder(kAgendaFolder) &&
                       WaitUntil([&] { return Enabled(browser->Ok()); }),
                   "the agenda folder selected, OK enabled");
    PressInDialog(browser->Window(), VK_ESCAPE);
    checks_.Expect(browser->WaitForClosed(), "Escape closes the dialog");
    ExpectEnabledAgain(checks_, main_, "the folder-browse dialog");
    checks_.ExpectEqual(Text(s_.FolderField()), kDataFolder, "the folder field kept its text");

    checks_.Step("keyboard: Alt+Down on the folder field, taken with Enter");
    browser = OpenBrowserWithAltDown();
    if (!browser) return;
    checks_.Expect(browser->SelectSubfolder(kAgendaFolder) &&
                       WaitUntil([&] { return Enabled(browser->Ok()); }),
                   "the agenda folder selected, OK enabled");
    PressInDialog(browser->Window(), VK_RETURN);
    checks_.Expect(browser->WaitForClosed(), "Enter closes the dialog");
    ExpectEnabledAgain(checks_, main_, "the folder-browse dialog");
    const std::wstring chosen = std::wstring(kDataFolder) + L"\\" + kAgendaFolder;
    checks_.Expect(WaitUntil([&] { return Text(s_.FolderField()) == chosen; }),
                   "the folder field holds the folder chosen; it reads \"" +
                       Utf8(Text(s_.FolderField())) + "\"");
    if (s_.Retype(s_.FolderField(), kDataFolder, "folder field")) {
        checks_.Expect(WaitUntil([&] { return ListCount(s_.AgendaList()) == 1; }),
                       "the agenda listed again");
    }
}

bool KeyboardRun::Page3() {
    checks_.Step("keyboard: page 3");
    if (!PressEnterOn(s_.window().Next()) || !s_.ExpectState(kReady)) return false;
    const std::vector<NamedControl> stops = MainWindowStops(s_.window(), 3);
    WalkTabOrder(checks_, stops, "page 3");
    Names(stops);
    return true;
}

std::optional<BankPicker> KeyboardRun::OpenPickerWithEnter(HWND button, const std::string& what) {
    if (!PressEnterOn(button)) return std::nullopt;
    std::optional<BankPicker> picker =
        BankPicker::WaitFor(s_.program().Id(), s_.program().Handle());
    if (checks_.Expect(picker.has_value(), "Enter on " + what + " opens the picker")) {
        ExpectOwnedModal(checks_, GetAncestor(picker->Ok(), GA_ROOT), main_, "the picker");
    }
    return picker;
}

void KeyboardRun::EmptyPicker() {
    checks_.Step("keyboard: the picker on an empty bank list");
    std::optional<BankPicker> picker = OpenPickerWithEnter(codes_.pickOld, "the old code's ...");
    if (!picker) return;
    const HWND window = GetAncestor(picker->Ok(), GA_ROOT);
    checks_.Expect(WaitUntil([&] { return !Enabled(picker->Ok()); }), "OK is disabled");
    const std::vector<NamedControl> stops = PickerStops(window);
    WalkTabOrder(checks_, stops, "the picker without banks");
    Names(stops);
    s_.Shot(L"keyboard-picker-empty");
    // Enter does nothing; the Tab behind it shows that it has been handled.
    const HWND before = FocusOf(window);
    checks_.Expect(PressAtFocus(window, VK_RETURN) && PressAtFocus(window, VK_TAB) &&
                       WaitUntil([&] { return FocusOf(window) != before; }) && IsWindow(window),
                   "Enter leaves the picker open while OK is disabled");
    checks_.Expect(PressAtFocus(window, VK_ESCAPE) && PickerClosed(), "Escape closes the picker");
    ExpectEnabledAgain(checks_, main_, "the picker");
    ExpectCodes(L"", L"", L"");

    checks_.Step("keyboard: the picker's close box");
    picker = OpenPickerWithEnter(codes_.pickOld, "the old code's ...");
    if (!picker) return;
    PostMessageW(GetAncestor(picker->Ok(), GA_ROOT), WM_SYSCOMMAND, SC_CLOSE, 0);
    checks_.Expect(PickerClosed(), "the close box closes the picker");
    ExpectEnabledAgain(checks_, main_, "the picker");
    ExpectCodes(L"", L"", L"");
}

bool KeyboardRun::ToPage3Again() {
    checks_.Step("keyboard: the bank list written, page 3 again");
    std::error_code error;
    std::filesystem::rename(folder_ / L"BANKY.DAT.aside", folder_ / L"BANKY.DAT", error);
    if (!checks_.Expect(!error, "BANKY.DAT put back")) return false;
    PostClick(s_.window().Previous());
    if (!s_.ExpectState(kChoosing)) return false;
    PostClick(s_.window().Next());
    return s_.ExpectState(kReady);
}

// A double click on a row where the grid draws it.
bool DoubleClickRow(HWND grid, HANDLE process, int row) {
    test_support::RemoteBuffer remote(process, sizeof(RECT));
    RECT rect{};
    rect.left = LVIR_BOUNDS;
    SIZE_T moved = 0;
    if (!remote.get() || !WriteProcessMemory(process, remote.get(), &rect, sizeof rect, &moved) ||
        Ask(grid, LVM_GETITEMRECT, static_cast<WPARAM>(row),
            reinterpret_cast<LPARAM>(remote.get())) <= 0 ||
        !ReadProcessMemory(process, remote.get(), &rect, sizeof rect, &moved)) {
        return false;
    }
    const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    PostMessageW(grid, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
    PostMessageW(grid, WM_LBUTTONUP, 0, point);
    return true;
}

void KeyboardRun::Picker() {
    checks_.Step("keyboard: the picker taken with Enter");
    std::optional<BankPicker> picker = OpenPickerWithEnter(codes_.pickNew, "the new code's ...");
    if (!picker) return;
    HWND window = GetAncestor(picker->Ok(), GA_ROOT);
    checks_.Expect(Enabled(picker->Ok()), "OK is enabled on a list of banks");
    const std::vector<NamedControl> stops = PickerStops(window);
    WalkTabOrder(checks_, stops, "the picker");
    Names(stops);
    checks_.Expect(picker->MoveTo(L"5500"), "the arrow keys move to Raiffeisenbank");
    s_.Shot(L"keyboard-picker");
    checks_.Expect(PressAtFocus(window, VK_RETURN) && PickerClosed(), "Enter closes the picker");
    ExpectEnabledAgain(checks_, main_, "the picker");
    checks_.Expect(WaitUntil([&] { return Text(codes_.newCode) == L"5500"; }),
                   "Enter takes the bank: the new code is filled in");
    ExpectCodes(L"", L"5500", kRaiffeisen);

    checks_.Step("keyboard: the picker left with Escape");
    picker = OpenPickerWithEnter(codes_.pickNew, "the new code's ...");
    if (!picker) return;
    window = GetAncestor(picker->Ok(), GA_ROOT);
    checks_.Expect(picker->MoveTo(L"0800"), "the arrow keys move to Česká spořitelna");
    checks_.Expect(PressAtFocus(window, VK_ESCAPE) && PickerClosed(), "Escape closes the picker");
    ExpectEnabledAgain(checks_, main_, "the picker");
    ExpectCodes(L"", L"5500", kRaiffeisen);

    checks_.Step("keyboard: a double click on a row of the picker");
    picker = OpenPickerWithEnter(codes_.pickOld, "the old code's ...");
    if (!picker) return;
    checks_.Expect(picker->MoveTo(L"6100"), "the arrow keys move to Equa bank");
    const HWND grid = PickerStops(GetAncestor(picker->Ok(), GA_ROOT)).front().hwnd;
    checks_.Expect(
        DoubleClickRow(grid, s_.program().Handle(), SelectedLine(grid)) && PickerClosed(),
        "a double click on the row closes the picker");
    ExpectEnabledAgain(checks_, main_, "the picker");
    checks_.Expect(WaitUntil([&] { return Text(codes_.oldCode) == L"6100"; }),
                   "the double click takes the bank: the old code is filled in");
    ExpectCodes(L"6100", L"5500", kRaiffeisen);
}

void KeyboardRun::QuestionAndPreview() {
    checks_.Step("keyboard: the empty bank name answered with Enter");
    checks_.Expect(SetText(codes_.bankName, L""), "the bank name emptied");
    if (!PressEnterOn(s_.window().Next())) return;
    std::optional<MessageBoxView> question =
        s_.ExpectMessageBox(kWarning, kNameEmpty, {L"&Ano", L"&Ne"}, L"keyboard-question");
    if (!question) return;
    ExpectOwnedModal(checks_, question->hwnd, main_, "the question");
    PressInDialog(question->hwnd, VK_RETURN);

    checks_.Step("keyboard: the preview, left with Escape");
    std::optional<PreviewDialog> preview =
        ExpectPreview(s_, kDataFolder, L"6100", L"5500", kPreview, L"keyboard-preview");
    if (!checks_.Expect(preview.has_value(), "\"&Ano\" goes on to the preview")) return;
    ExpectOwnedModal(checks_, preview->Window(), main_, "the preview");
    const std::vector<NamedControl> stops = PreviewStops(preview->Window(), preview->Heading());
    WalkTabOrder(checks_, stops, "the preview");
    Names(stops);
    checks_.Expect(PressKeyAtFocus(*preview, VK_ESCAPE), "Escape pressed in the preview");
    checks_.Expect(WaitForPreviewClosed(s_.program().Id()), "the preview closes");
    ExpectEnabledAgain(checks_, main_, "the preview");
    if (s_.ExpectState(kReady)) s_.ExpectStatus(kCalledOffStatus);
}

void KeyboardRun::OwnedWhileElsewhere() {
    checks_.Step("another window in front: the picker");
    ForegroundWindow front;
    const DWORD id = s_.program().Id();
    auto inFront = [&] {
        return checks_.Expect(front.BringToFront(), "the driver's window is in front");
    };
    if (!inFront()) return;
    PostClick(codes_.pickOld);
    std::optional<BankPicker> picker = BankPicker::WaitFor(id, s_.program().Handle());
    if (checks_.Expect(picker.has_value(), "the picker comes up")) {
        ExpectOwnedModal(checks_, GetAncestor(picker->Ok(), GA_ROOT), main_, "the picker");
        PostClick(picker->Storno());
        checks_.Expect(PickerClosed(), "Storno closes the picker");
        ExpectEnabledAgain(checks_, main_, "the picker");
    }

    checks_.Step("another window in front: a message box");
    checks_.Expect(SetText(codes_.oldCode, L""), "the old code emptied");
    if (!inFront()) return;
    PostClick(s_.window().Next());
    std::optional<MessageBoxView> box =
        s_.ExpectMessageBox(kWarning, kCodesMissing, {L"OK"}, L"keyboard-warning-in-back");
    if (box) {
        ExpectOwnedModal(checks_, box->hwnd, main_, "the warning");
        checks_.Expect(ClickButton(*box, L"OK"), "an OK button to click");
        s_.ExpectBoxClosed();
        ExpectEnabledAgain(checks_, main_, "the warning");
    }

    checks_.Step("another window in front: the preview");
    checks_.Expect(SetText(codes_.oldCode, L"6100") && SetText(codes_.bankName, kRaiffeisen),
                   "the old code and the bank name filled in");
    if (!inFront()) return;
    PostClick(s_.window().Next());
    std::optional<PreviewDialog> preview =
        WaitForPreview(id, s_.program().Handle(), kStateTimeoutMs);
    if (checks_.Expect(preview.has_value(), "the preview comes up")) {
        ExpectOwnedModal(checks_, preview->Window(), main_, "the preview");
        PostClick(preview->CallOff());
        checks_.Expect(WaitForPreviewClosed(id), "Storno closes the preview");
        ExpectEnabledAgain(checks_, main_, "the preview");
    }
    if (!s_.ExpectState(kReady)) return;

    checks_.Step("another window in front: the folder-browse dialog");
    PostClick(s_.window().Previous());
    if (!s_.ExpectState(kChoosing) || !inFront()) return;
    PressAltDown(s_.FolderField());
    std::optional<FolderBrowser> browser = FolderBrowser::WaitFor(id, s_.program().Handle());
    if (checks_.Expect(browser.has_value(), "the folder-browse dialog comes up")) {
        ExpectOwnedModal(checks_, browser->Window(), main_, "the folder-browse dialog");
        PostClick(GetDlgItem(browser->Window(), IDCANCEL));
        checks_.Expect(browser->WaitForClosed(), "Cancel closes the dialog");
        ExpectEnabledAgain(checks_, main_, "the folder-browse dialog");
    }
}

}  // namespace

void KeyboardScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("keyboard: data folder");
    const std::filesystem::path folder = kDataFolder;
    if (!MakePassFolder(checks, folder, {kAgenda})) return;
    const FolderBytes before = ReadFolderBytes(checks, folder);
    // The bank list is missing at first, for the picker on an empty list.
    std::error_code error;
    std::filesystem::rename(folder / L"BANKY.DAT", folder / L"BANKY.DAT.aside", error);
    if (!checks.Expect(!error, "BANKY.DAT put aside")) return;
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& session = wizard->session();
    KeyboardRun run(session, folder);
    if (!run.Page1() || !run.Page2()) {
        session.Shot(L"keyboard-stopped");
        return;
    }
    run.BrowseDialog();
    if (!run.Page3()) {
        session.Shot(L"keyboard-stopped");
        return;
    }
    run.EmptyPicker();
    if (!run.ToPage3Again()) {
        session.Shot(L"keyboard-stopped");
        return;
    }
    run.Picker();
    run.QuestionAndPreview();
    run.OwnedWhileElsewhere();
    session.Quit();
    ExpectSameBytes(checks, before, ReadFolderBytes(checks, folder),
                    "the data folder after the previews were left");
}

}  // namespace e2e
