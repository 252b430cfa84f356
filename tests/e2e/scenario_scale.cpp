/*
 * Checks the wizard at the layout's resolution and across a change of it. ScaleScenario sets up
 * one agenda, checks the frame and every page, then walks page 2, page 3, the picker and the
 * preview. Each is checked for texts apart and pictured. It then carries out one run and restores
 * its backup. DpiChangeScenario sends the main window WM_DPICHANGED twice, switching the layout
 * resolution after each, and checks the client size and every page again. Both scenarios call
 * ShowFirstPage after CheckPages, because CheckPages leaves page 3 shown.
 */
#include <string>

#include "tests/e2e/bank_picker.h"
#include "tests/e2e/design_scale.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/layout.h"
#include "tests/e2e/pass_folder.h"
#include "tests/e2e/picker_layout.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/preview_dialog.h"
#include "tests/e2e/restore.h"
#include "tests/e2e/run_in_headings.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/text_places.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {
namespace {

// The one agenda both scenarios write: its folder, its company, and two rows of each of its two
// tables. The bank codes 6100 and 5500 are the ones the run merges.
const AgendaData kAgenda{
    L"Agenda.001",
    L"Účetní kancelář Šťastný s.r.o.",
    Rows{{"1", "Alfa Brno s.r.o.", "6100", "Equa bank a.s."},
         {"2", "Bětka a syn", "0800", "Česká spořitelna, a.s."}},
    Rows{{"0", "1", "123456789", "6100"}, {"0", "1", "123456789", "5500"}},
};

// The main window's pages at the layout's resolution: the layout, the run-in headings and the
// texts apart.
void CheckPages(Checks& checks, const WizardWindow& window, const std::string& at) {
    checks.Step(at + ": layout");
    CheckLayout(checks, window);
    CheckRunInHeadings(checks, window);
    // Each pass shows one page and hides the other two, so CheckTextsApart on the main window
    // measures only that page's texts. After the loop page 3 is the one left shown.
    for (Area page : {Area::Page1, Area::Page2, Area::Page3}) {
        // A hidden page's texts are measured as if it were shown, over the same client area.
        ShowWindow(window.AreaWindow(page), SW_SHOWNA);
        for (Area other : {Area::Page1, Area::Page2, Area::Page3}) {
            if (other != page) ShowWindow(window.AreaWindow(other), SW_HIDE);
        }
        CheckTextsApart(checks, window.Main(), at + ", " + AreaName(page));
    }
}

// Leaves the wizard on page 1 as it was started.
void ShowFirstPage(const WizardWindow& window) {
    // Undoes CheckPages, which ends with page 3 shown over page 1.
    ShowWindow(window.AreaWindow(Area::Page1), SW_SHOWNA);
    ShowWindow(window.AreaWindow(Area::Page2), SW_HIDE);
    ShowWindow(window.AreaWindow(Area::Page3), SW_HIDE);
}

}  // namespace

void ScaleScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    // For example, at 96 dpi the steps read "96 dpi: …" and the pictures are named
    // "scale-96-page1" and so on.
    const std::string at = std::to_string(LayoutDpi()) + " dpi";
    const std::wstring tag = L"scale-" + std::to_wstring(LayoutDpi());
    checks.Step(at + ": start");
    if (!MakePassFolder(checks, kDataFolder, {kAgenda})) return;
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard) return;
    Session& s = wizard->session();
    const WizardWindow& window = wizard->window();
    checks.Step(at + ": window");
    CheckWindowFrame(checks, window);
    CheckPages(checks, window, at);
    ShowFirstPage(window);
    // Controls are looked up only after the page visibility is restored, so page 1 is the one
    // shown for the lookup and the first picture.
    if (!s.FoundControls()) return;
    s.Shot(tag + L"-page1");

    checks.Step(at + ": page 2");
    if (!s.OpenFolder(kDataFolder, 1)) return;
    CheckTextsApart(checks, window.Main(), at + ", page 2 with its agenda");
    s.Shot(tag + L"-page2");

    checks.Step(at + ": page 3 and the picker");
    PostClick(window.Next());
    if (!s.ExpectState(kReady)) return;
    s.Shot(tag + L"-page3");
    // The picker is left with Storno, and the wizard must be back in kReady before the codes are
    // typed.
    PostClick(s.codes().pickNew);
    std::optional<BankPicker> picker = BankPicker::WaitFor(s.program().Id(), s.program().Handle());
    if (!checks.Expect(picker.has_value(), "the picker \"Banky\" comes up")) return;
    CheckPickerLayout(checks, *picker, s.program().Handle());
    CheckTextsApart(checks, picker->Window(), at + ", the picker");
    s.Shot(tag + L"-picker");
    PostClick(picker->Storno());
    checks.Expect(WaitForPickerClosed(s.program().Id()), "Storno closes the picker");
    if (!s.ExpectState(kReady)) return;

    checks.Step(at + ": the preview");
    if (!s.TypeInto(s.codes().oldCode, L"6100", "old code") ||
        !s.TypeInto(s.codes().newCode, L"5500", "new code") ||
        !s.TypeInto(s.codes().bankName, L"Raiffeisenbank a.s.", "bank name")) {
        return;
    }
    PostClick(window.Next());
    std::optional<PreviewDialog> preview =
        WaitForPreview(s.program().Id(), s.program().Handle(), kStateTimeoutMs);
    if (!checks.Expect(preview.has_value(), "the preview comes up")) return;
    CheckTextsApart(checks, preview->Window(), at + ", the preview");
    s.Shot(tag + L"-preview");
    // The first preview is called off, so the run needs a second Next. This checks that Storno
    // returns to page 3 with nothing done.
    PostClick(preview->CallOff());
    checks.Expect(WaitForPreviewClosed(s.program().Id()), "Storno closes the preview");
    if (!s.ExpectState(kReady)) return;

    checks.Step(at + ": the run and its restore");
    PostClick(window.Next());
    preview = WaitForPreview(s.program().Id(), s.program().Handle(), kStateTimeoutMs);
    if (!checks.Expect(preview.has_value(), "the preview comes up again")) return;
    // The run folder is read from the preview's backup line before Enter, because the closing
    // box's expected text and the restore both need it.
    const std::wstring runFolder = RunFolderOf(preview->BackupLine());
    checks.Expect(PressKeyAtFocus(*preview, VK_RETURN), "Enter pressed in the preview");
    s.AnswerOk(kInformation, SummaryText(1, 1, 1, 0, runFolder), tag + L"-information-done");
    if (!s.ExpectState(kDone) || !BackToPage1(s, tag + L"-page1-after-run")) return;
    const RestoreChoice choice{
        kDataFolder, runFolder, {{L"001", kAgenda.company, kAgenda.company}}};
    // The restore lists the agenda "001" with the same company name twice, on both sides of the
    // choice.
    if (!RestoreFrom(s, choice, tag + L"-restore")) return;
    s.Quit();
}

void DpiChangeScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("a move to a monitor of 144 dpi and back");
    if (!MakePassFolder(checks, kDataFolder, {kAgenda})) return;
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard) return;
    const WizardWindow& window = wizard->window();
    const int screenDpi = LayoutDpi();
    // The window is moved to half as many dots per inch again, then back: at 96 dpi it goes to
    // 144, then to 96.
    for (int dpi : {screenDpi * 3 / 2, screenDpi}) {
        // What Windows sends a window moved onto a monitor of that resolution.
        DWORD_PTR answer = 0;
        // A nonzero result means the window handled the message within 5 seconds. SMTO_ABORTIFHUNG
        // gives up at once on a hung window.
        checks.Expect(SendMessageTimeoutW(window.Main(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), 0,
                                          SMTO_ABORTIFHUNG, 5000, &answer) != 0,
                      "the window takes WM_DPICHANGED for " + std::to_string(dpi) + " dpi");
        // The layout resolution is switched after the window has taken the message and before
        // anything is measured against it.
        SetLayoutDpi(dpi);
        const std::string at = "moved to " + std::to_string(dpi) + " dpi";
        const Rect client = ClientSize(window.Main());
        // The client area must be 519 by 377 at 96 dpi, passed through Scaled after the switch.
        checks.Expect(client.width == Scaled(519) && client.height == Scaled(377),
                      at + ": client area " + std::to_string(client.width) + "x" +
                          std::to_string(client.height));
        CheckPages(checks, window, at);
        ShowFirstPage(window);
        wizard->session().Shot(L"moved-" + std::to_wstring(dpi));
    }
    // Leaves the layout resolution at the screen's own for the scenarios that follow.
    SetLayoutDpi(screenDpi);
    wizard->session().Quit();
}

}  // namespace e2e
