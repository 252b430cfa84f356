/*
 * Builds the expected tab stops for the main window, the bank picker and the preview. Each stop is
 * a NamedControl: a form name, its window handle, the name a screen reader should read, and
 * whether a label supplies that name. Main window stops come from fixed tables, whose controls
 * Resolve finds by area, class and place at 96 dpi. Picker and preview stops are found by class or
 * button caption. A control that is not found still yields a stop with a null handle, so the check
 * that uses the list can report it.
 */
#include "tests/e2e/tab_order.h"

#include <commctrl.h>

#include "tests/e2e/bank_picker.h"
#include "tests/e2e/preview_dialog.h"
#include "tests/e2e/window_query.h"
#include "tests/e2e/wizard_session.h"

namespace e2e {

namespace {

// A stop of the main window found by class and place at 96 dpi, read by its own caption (a link
// by its text, which has none given here) or, for a labelled field, by its label's.
struct MainStop {
    // The form's name for the control, used in the reports.
    const char* name;
    Area area;
    const wchar_t* className;
    // The control's place within its area, at 96 dpi.
    long left, top;
    // Null means the control's own text is read as its name.
    const wchar_t* accessibleName;
    // True when the name comes from a label beside the control rather than from the control
    // itself.
    bool labelled;
};

// The form's tab order: the button bar with its link last, the page control, the banner with its
// link.
const MainStop kButtonBar[] = {
    {"btnDalsi", Area::ButtonBar, L"Button", 435, 11, kNextCaption, false},
    {"btnPredchozi", Area::ButtonBar, L"Button", 355, 11, L"< Předchozí", false},
    {"btnKonec", Area::ButtonBar, L"Button", 276, 11, L"Konec", false},
};

// The banner's link has no name given here, so its own text is its name.
const MainStop kBanner[] = {
    {"Label7", Area::Banner, L"Static", 336, 43, nullptr, false},
};

const MainStop kPage1[] = {
    {"btnObnovitZeZalohy", Area::Page1, L"Button", 8, 184, L"Obnovit ze zálohy…", false},
};

// Page 2's tab order puts the agenda list before the folder field, although the field sits above
// it.
const MainStop kPage2[] = {
    {"clbSeznamAgend", Area::Page2, L"SysListView32", 8, 80,
     L"Vyberte agendy, v kterých si přejete provést změnu bankovních kódů.", true},
    {"edtRezovDataPath", Area::Page2, L"Edit", 8, 24,
     L"Zadejte umístění složky DATA programu Vazuz A3.", true},
};

const MainStop kPage3[] = {
    {"edtPuvodniKod", Area::Page3, L"Edit", 8, 24, L"Původní kód banky", true},
    {"btnPuvodniKodVyber", Area::Page3, L"Button", 120, 24, L"...", false},
    {"edtNovyKod", Area::Page3, L"Edit", 184, 24, L"Zaměnit za", true},
    {"btnNovyKodVyber", Area::Page3, L"Button", 296, 24, L"...", false},
    {"edtNovyNazev", Area::Page3, L"Edit", 184, 72, L"Název banky", true},
    {"chkZalohovat", Area::Page3, L"Button", 8, 95, L"Před záměnou zálohovat tabulky", false},
};

NamedControl Resolve(const WizardWindow& window, const MainStop& stop) {
    // The first control of that class at that place; a missing one leaves a null handle and, with
    // no name given, an empty name.
    HWND hwnd = First(window.At(stop.area, stop.className, stop.left, stop.top));
    const std::wstring name =
        stop.accessibleName != nullptr ? stop.accessibleName : (hwnd ? Text(hwnd) : L"");
    return {stop.name, hwnd, name, stop.labelled};
}

HWND Grid(HWND window) {
    // The first list view in the order Descendants yields.
    for (const Child& child : Descendants(window)) {
        if (ClassIs(child.className, WC_LISTVIEWW)) return child.hwnd;
    }
    return nullptr;
}

HWND Button(HWND window, const std::wstring& caption) {
    const std::optional<Child> found = FindByCaption(window, L"Button", caption);
    return found ? found->hwnd : nullptr;
}

}  // namespace

std::vector<NamedControl> MainWindowStops(const WizardWindow& window, int page) {
    std::vector<NamedControl> stops;
    for (const MainStop& stop : kButtonBar) {
        // On page 1 "< Předchozí" is disabled, and a disabled control is no stop.
        if (page == 1 && std::string(stop.name) == "btnPredchozi") continue;
        stops.push_back(Resolve(window, stop));
        if (page == 3 && stops.back().name == "btnDalsi") {
            // On page 3 the Next button is read by its Finish caption.
            stops.back().accessibleName = kFinishCaption;
        }
    }
    // The link continues the tip's line wherever the tip's text ends.
    HWND link = window.FooterLink();
    // The footer link comes right after the button bar and is read by its own text. When no link
    // is found the stop has a null handle and an empty name.
    stops.push_back({"Label14", link, link ? Text(link) : L"", false});
    auto add = [&](const auto& table) {
        for (const MainStop& stop : table) stops.push_back(Resolve(window, stop));
    };
    // Any page other than 1, 2 or 3 gets only the button bar, the footer link and the banner.
    if (page == 1) add(kPage1);
    if (page == 2) add(kPage2);
    if (page == 3) add(kPage3);
    add(kBanner);
    return stops;
}

std::vector<NamedControl> PickerStops(HWND picker) {
    std::vector<NamedControl> stops{{"grBanky", Grid(picker), kPickerTitle, false}};
    HWND ok = Button(picker, L"OK");
    // OK is left out only when it is found disabled. A missing OK stays in as a stop with a null
    // handle.
    if (!ok || Enabled(ok)) stops.push_back({"btnOK", ok, L"OK", false});
    stops.push_back({"btnStorno", Button(picker, L"Storno"), L"Storno", false});
    return stops;
}

std::vector<NamedControl> PreviewStops(HWND preview, const std::wstring& heading) {
    // The grid is marked as labelled, because the heading passed in names it.
    return {{"grNahled", Grid(preview), heading, true},
            {"btnProvest", Button(preview, kCarryOutCaption), kCarryOutCaption, false},
            {"btnStorno", Button(preview, kCallOffCaption), kCallOffCaption, false}};
}

}  // namespace e2e
