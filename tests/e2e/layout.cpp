/*
 * Compares the wizard's window against a fixed layout given in 96-dpi pixels. The frame, the areas
 * and the controls are held in tables. Each control is found by its class at its scaled corner
 * within its area, and then its place, size and caption are checked; labels sized to their text
 * are measured in the window's font instead of taken from the table. Four controls the table
 * cannot describe get their own checks: the folder field with its browse button, the tip's link,
 * the check list and the progress bar. CheckLayout reports each area it cannot find and skips
 * every check inside it.
 */
#include "tests/e2e/layout.h"

#include <commctrl.h>

#include <string>

#include "tests/e2e/design_scale.h"
#include "tests/e2e/window_font.h"
#include "win32/owners.h"

namespace e2e {

namespace {

// AfterBlanks: a paragraph under a run-in heading, whose opening blanks the window counts.
enum class Caption { Exact, AfterBlanks, NonEmpty, Any };

// A control of the given size, or a label that takes the size of its text in the window's
// font (regular, bold or underlined); the layout's sizes for those are measured on Windows.
enum class Size { Given, Text, BoldText, UnderlinedText };

// One row of the layout: a name for messages, the area the control lies in, its window class, its
// corner and size at 96 dpi relative to that area, how its size is judged and how its caption is
// compared.
struct Expected {
    const char* name;
    Area area;
    const wchar_t* className;
    // For rows sized to their text, width and height appear only in the failure message; the check
    // measures the text itself. In the lblVerze and lblStatus rows the width is 0.
    long left, top, width, height;
    Size size;
    Caption match;
    std::wstring caption;
};

// Short names that keep the table's rows compact.
constexpr Caption kExact = Caption::Exact;
constexpr Size kGiven = Size::Given;

// Some rows share a corner. Label13 lies over Label1 and Label17 lies over Label16: a bold run-in
// heading over a paragraph whose caption begins with blanks.
const Expected kControls[] = {
    {"Image1", Area::Banner, L"Static", 0, 0, 518, 64, kGiven, Caption::Any, {}},
    {"Label8", Area::Banner, L"Static", 8, 8, 270, 13, Size::BoldText, kExact,
     L"Záměna bankovních kódů v adresáři Vazuz A3"},
    {"lblVerze", Area::Banner, L"Static", 8, 27, 0, 13, Size::Text, kExact, L"Verze 1.01 FREE"},
    {"Label7", Area::Banner, L"Static", 336, 43, 175, 13, Size::Text, Caption::NonEmpty, {}},
    {"Bevel1", Area::ButtonBar, L"Static", 0, 0, 519, 2, kGiven, Caption::Any, {}},
    {"Label12", Area::ButtonBar, L"Static", 8, 15, 152, 13, Size::Text, kExact,
     L"Tip: stáhněte si další doplňky na"},
    {"btnDalsi", Area::ButtonBar, L"Button", 435, 11, 75, 25, kGiven, Caption::Any, {}},
    {"btnPredchozi", Area::ButtonBar, L"Button", 355, 11, 75, 25, kGiven, kExact, L"< Předchozí"},
    {"btnKonec", Area::ButtonBar, L"Button", 276, 11, 75, 25, kGiven, kExact, L"Konec"},
    {"Label9", Area::Page1, L"Static", 8, 16, 33, 13, Size::Text, kExact, L"Vítejte!"},
    {"Label10", Area::Page1, L"Static", 8, 32, 497, 57, kGiven, kExact,
     L"Tato utilita provede hromadnou záměnu bankovních kódů v adresáři Vazuz A3. Pokud tedy "
     L"došlo např. ke sloučení dvou bankovních ústavů, můžete jednoduchým způsobem "
     L"aktualizovat bankovní spojení vašich dodavatelů. Před pokračováním je důrazně "
     L"doporučeno provést reindexaci a poté zálohu všech agend, v kterých budete hromadnou "
     L"záměnu provádět."},
    {"Label1", Area::Page1, L"Static", 8, 112, 497, 33, kGiven, Caption::AfterBlanks,
     L"změny se zapisují přímo do tabulek vybraných agend; před zápisem se tabulky zálohují a "
     L"tlačítkem Obnovit ze zálohy… je lze vrátit."},
    {"Label13", Area::Page1, L"Static", 8, 112, 70, 13, Size::BoldText, kExact, L"Upozornění:"},
    {"Label11", Area::Page1, L"Static", 8, 230, 497, 29, kGiven, kExact,
     L"Máte-li provedenou aktuální zálohu všech agend, ukončete program Vazuz A3 na všech "
     L"stanicích a pokračujte tlačítkem Další."},
    {"btnObnovitZeZalohy", Area::Page1, L"Button", 8, 184, 130, 25, kGiven, kExact,
     L"Obnovit ze zálohy…"},
    {"Label4", Area::Page2, L"Static", 8, 8, 448, 13, kGiven, kExact,
     L"Zadejte umístění složky DATA programu Vazuz A3."},
    {"Label2", Area::Page2, L"Static", 8, 64, 448, 17, kGiven, kExact,
     L"Vyberte agendy, v kterých si přejete provést změnu bankovních kódů."},
    {"Label3", Area::Page3, L"Static", 8, 8, 93, 13, Size::Text, kExact, L"Původní kód banky"},
    {"edtPuvodniKod", Area::Page3, L"Edit", 8, 24, 113, 21, kGiven, Caption::Any, {}},
    {"btnPuvodniKodVyber", Area::Page3, L"Button", 120, 24, 17, 21, kGiven, kExact, L"..."},
    {"Label5", Area::Page3, L"Static", 184, 8, 52, 13, Size::Text, kExact, L"Zaměnit za"},
    {"edtNovyKod", Area::Page3, L"Edit", 184, 24, 113, 21, kGiven, Caption::Any, {}},
    {"btnNovyKodVyber", Area::Page3, L"Button", 296, 24, 17, 21, kGiven, kExact, L"..."},
    {"Label6", Area::Page3, L"Static", 184, 56, 63, 13, Size::Text, kExact, L"Název banky"},
    {"edtNovyNazev", Area::Page3, L"Edit", 184, 72, 313, 21, kGiven, Caption::Any, {}},
    {"Image5", Area::Page3, L"Static", 152, 30, 6, 9, kGiven, Caption::Any, {}},
    {"Image2", Area::Page3, L"Static", 160, 30, 6, 9, kGiven, Caption::Any, {}},
    {"Image4", Area::Page3, L"Static", 168, 30, 6, 9, kGiven, Caption::Any, {}},
    {"Image3", Area::Page3, L"Static", 152, 78, 6, 9, kGiven, Caption::Any, {}},
    {"Image6", Area::Page3, L"Static", 160, 78, 6, 9, kGiven, Caption::Any, {}},
    {"Image7", Area::Page3, L"Static", 168, 78, 6, 9, kGiven, Caption::Any, {}},
    {"chkZalohovat", Area::Page3, L"Button", 8, 95, 250, 15, kGiven, kExact,
     L"Před záměnou zálohovat tabulky"},
    {"Label15", Area::Page3, L"Static", 8, 112, 494, 57, kGiven, kExact,
     L"Doplněk projde celý adresář firem ve vybraných agendách a u každé firmy porovná "
     L"políčko \"Kód banky\" s hodnotou, která je zadána ve výše uvedeném políčku \"Původní "
     L"kód banky\". Pokud nalezne shodu, dosadí do adresy nový kód banky z políčka \"Zaměnit "
     L"za\" a vyplní také políčko \"Název banky\". Při porovnávání kódů se ignoruje velikost "
     L"písmen a případné mezery na začátku či na konci řetězce."},
    {"Label16", Area::Page3, L"Static", 8, 176, 494, 49, kGiven, Caption::AfterBlanks,
     L"Utilita rovněž nemění žádné jiné databáze programu (např. příkazy k úhradě, "
     L"nastavení homebankingu, apod.) - v těchto modulech je nutné případnou změnu "
     L"bankovního kódu provést ručně."},
    {"Label17", Area::Page3, L"Static", 8, 176, 166, 13, Size::BoldText, kExact,
     L"Vlastní číslo účtu se nemění."},
    {"lblStatus", Area::Page3, L"Static", 8, 240, 0, 13, Size::Text, Caption::Any, {}},
};

// Where the areas lie in the window's client area: panels at top and bottom, the pages
// filling the page control between them.
struct AreaPlace {
    Area area;
    Rect rect;
};
// The three pages share one rectangle, the page control's. The heights add up to the client area:
// banner 65 + pages 270 + button bar 42 = 377.
constexpr AreaPlace kAreas[] = {
    {Area::Banner, {0, 0, 519, 65}},  {Area::ButtonBar, {0, 335, 519, 42}},
    {Area::Page1, {0, 65, 519, 270}}, {Area::Page2, {0, 65, 519, 270}},
    {Area::Page3, {0, 65, 519, 270}},
};

bool CaptionMatches(const Expected& expected, const std::wstring& text) {
    switch (expected.match) {
        case Caption::Exact:
            return text == expected.caption;
        case Caption::AfterBlanks:
            // The text needs at least one leading blank, must be longer than the expected caption,
            // and must equal the caption once its leading blanks are dropped. "   změny…" matches;
            // "změny…" with no blank does not.
            return text.size() > expected.caption.size() && text[0] == L' ' &&
                   text.substr(text.find_first_not_of(L' ')) == expected.caption;
        case Caption::NonEmpty:
            return !text.empty();
        case Caption::Any:
            return true;
    }
    // Reached only for a value outside the four cases.
    return false;
}

std::string Where(const Expected& e) { return std::string(e.name) + " (" + AreaName(e.area) + ")"; }

// The size of a one-line label sized to its text.
Rect TextSize(const std::wstring& text, Size size) {
    return TextExtent(text, size == Size::BoldText         ? FontStyle::Bold
                            : size == Size::UnderlinedText ? FontStyle::Underlined
                                                           : FontStyle::Regular);
}

void CheckControl(Checks& checks, const WizardWindow& window, const Expected& e) {
    // Every control of the class whose corner is at the scaled position in the area. This can be
    // more than one.
    std::vector<HWND> found = window.At(e.area, e.className, e.left, e.top);
    // Two labels may share a corner (a bold one lies over another): tell them by caption.
    HWND match = found.empty() ? nullptr : found.front();
    for (HWND hwnd : found) {
        if (CaptionMatches(e, Text(hwnd))) {
            match = hwnd;
            break;
        }
    }
    if (!checks.Expect(match != nullptr, Where(e) + ": no " + Utf8(e.className) +
                                             " control at the layout's (" + std::to_string(e.left) +
                                             "," + std::to_string(e.top) + ")")) {
        return;
    }
    const std::wstring text = Text(match);
    // The place is taken relative to the area's window, the same origin the table's coordinates
    // use.
    const Rect place = window.RectIn(match, e.area);
    const Rect at96{e.left, e.top, e.width, e.height};
    if (e.size == Size::Given) {
        checks.Expect(IsScaledPlace(place, at96),
                      Where(e) + ": expected " + DescribeAt96(at96) + ", found " + Describe(place));
    } else {
        // Sized to its text: the corner scales, the size is the text's in the window's font.
        const Rect measured = TextSize(text, e.size);
        // The corner only has to scale, but the width and height must equal the measured text
        // exactly. lblVerze's table width of 0 is therefore never compared.
        checks.Expect(IsScaledEdge(place.left, e.left) && IsScaledEdge(place.top, e.top) &&
                          place.width == measured.width && place.height == measured.height,
                      Where(e) + ": expected its corner at " + DescribeAt96(at96) + " and " +
                          std::to_string(measured.width) + "x" + std::to_string(measured.height) +
                          " (sized to its text; the layout measured " + std::to_string(e.width) +
                          "x" + std::to_string(e.height) + " on Windows), found " +
                          Describe(place));
    }
    // The caption is checked even when the place failed, so one run reports both problems.
    checks.Expect(CaptionMatches(e, text),
                  Where(e) + ": caption \"" + Utf8(text) + "\" does not match \"" +
                      (e.match == Caption::NonEmpty ? std::string("(any text)") : Utf8(e.caption)) +
                      "\"");
}

// The folder field: an edit with its browse button at the right end, together 497 x 21.
void CheckFolderField(Checks& checks, const WizardWindow& window) {
    // The folder field has no table row: its edit and browse button are checked together as one
    // rectangle.
    std::vector<HWND> edits = window.At(Area::Page2, L"Edit", 8, 24);
    if (!checks.Expect(!edits.empty(), "edtRezovDataPath (page 2): no Edit control at (8,24)")) {
        return;
    }
    RECT whole{};
    const Rect edit = window.RectIn(edits.front(), Area::Page2);
    // `whole` starts as the edit's rectangle and grows to take in each browse button.
    SetRect(&whole, edit.left, edit.top, edit.left + edit.width, edit.top + edit.height);
    bool browse = false;
    for (const Child& child : Descendants(window.AreaWindow(Area::Page2))) {
        if (!ClassIs(child.className, L"Button")) continue;
        const Rect b = window.RectIn(child.hwnd, Area::Page2);
        // A button counts as the browse button when it lies wholly within the edit's row (top at
        // or below scaled 24, bottom at or above scaled 45) and starts to the right of the edit's
        // left edge.
        if (b.top >= Scaled(24) && b.top + b.height <= Scaled(24 + 21) && b.left > edit.left) {
            RECT r{b.left, b.top, b.left + b.width, b.top + b.height};
            UnionRect(&whole, &whole, &r);
            browse = true;
        }
    }
    checks.Expect(browse, "edtRezovDataPath (page 2): no browse button inside the field's row");
    const Rect field{whole.left, whole.top, whole.right - whole.left, whole.bottom - whole.top};
    // The union of edit and button must match 497 x 21 as one field.
    checks.Expect(IsScaledPlace(field, Rect{8, 24, 497, 21}),
                  "edtRezovDataPath (page 2): edit and browse button expected (8,24) 497x21, "
                  "found " +
                      Describe(field));
}

// The tip and its link read as one line at every scale: the link, sized to its text, starts as far
// after the tip's text as the layout puts it after the tip's 152 pixels at 96 dpi: 166 - (8 + 152).
void CheckFooterLine(Checks& checks, const WizardWindow& window) {
    HWND tip = window.Tip();
    HWND link = window.FooterLink();
    if (!checks.Expect(tip != nullptr && link != nullptr,
                       "Label14 (button bar): no link on the line of the tip")) {
        return;
    }
    const std::wstring text = Text(link);
    const Rect tipPlace = window.RectIn(tip, Area::ButtonBar);
    const Rect place = window.RectIn(link, Area::ButtonBar);
    Rect wanted = TextSize(text, Size::UnderlinedText);
    // At 96 dpi the gap is 166 - (8 + 152) = 6. The tip is sized to its own text, so the link
    // follows the tip's actual text and not its 152-pixel table width.
    wanted.left = tipPlace.left + tipPlace.width + Scaled(6);
    // The link sits on the tip's row, at the same scaled top of 15.
    wanted.top = Scaled(15);
    // The whole rectangle is compared, so the link's size must equal its text's extent in the
    // underlined font.
    checks.Expect(place == wanted, "Label14 (button bar): expected " + Describe(wanted) +
                                       " just after the tip's text, found " + Describe(place));
    checks.Expect(!text.empty(), "Label14 (button bar): the link has a text");
}

void CheckCheckList(Checks& checks, const WizardWindow& window) {
    std::vector<HWND> lists = window.At(Area::Page2, L"SysListView32", 8, 80);
    // A list box is searched for only when no list view lies at that corner.
    if (lists.empty()) lists = window.At(Area::Page2, L"ListBox", 8, 80);
    if (!checks.Expect(!lists.empty(),
                       "clbSeznamAgend (page 2): no list-view or list box at (8,80)")) {
        return;
    }
    const Rect place = window.RectIn(lists.front(), Area::Page2);
    checks.Expect(IsScaledPlace(place, Rect{8, 80, 497, 169}),
                  "clbSeznamAgend (page 2): expected (8,80) 497x169, found " + Describe(place));
}

// The progress bar lies in the free row between Label16 and the status line, hidden until Finish.
void CheckProgressBar(Checks& checks, const WizardWindow& window) {
    std::vector<HWND> bars = window.At(Area::Page3, PROGRESS_CLASSW, 8, 227);
    if (!checks.Expect(!bars.empty(), "pbPrubeh (page 3): no progress bar at (8,227)")) return;
    const Rect place = window.RectIn(bars.front(), Area::Page3);
    checks.Expect(IsScaledPlace(place, Rect{8, 227, 494, 11}),
                  "pbPrubeh (page 3): expected (8,227) 494x11, found " + Describe(place));
    // Reading the bar's own WS_VISIBLE bit gives its state even while page 3 itself is not shown,
    // which IsWindowVisible would also reflect.
    checks.Expect((GetWindowLongPtrW(bars.front(), GWL_STYLE) & WS_VISIBLE) == 0,
                  "pbPrubeh (page 3): hidden before Finish");
}

}  // namespace

void CheckWindowFrame(Checks& checks, const WizardWindow& window) {
    HWND main = window.Main();
    checks.ExpectEqual(Text(main), kWizardTitle, "title");
    const Rect client = ClientSize(main);
    // The client area is 519 x 377 at 96 dpi and must match the scaled size exactly.
    checks.Expect(client.width == Scaled(519) && client.height == Scaled(377),
                  "client area expected " + std::to_string(Scaled(519)) + "x" +
                      std::to_string(Scaled(377)) + " (519x377 at 96 dpi), found " +
                      std::to_string(client.width) + "x" + std::to_string(client.height));
    const LONG_PTR style = GetWindowLongPtrW(main, GWL_STYLE);
    checks.Expect((style & WS_SYSMENU) && (style & WS_MINIMIZEBOX),
                  "title bar with system menu and minimise box");
    checks.Expect(!(style & WS_MAXIMIZEBOX), "no maximise box");
    checks.Expect(!(style & WS_THICKFRAME), "fixed size border");

    RECT frame{};
    GetWindowRect(main, &frame);
    const long screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const long screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // When the window is centred, left + right equals the screen width, so dx is twice the offset
    // from the centre and ±2 allows one pixel either way. For example, on a 1920-wide screen a
    // frame from 700 to 1220 gives 1920 - 1920 = 0.
    const long dx = (frame.left + frame.right) - screenWidth;
    const long dy = (frame.top + frame.bottom) - screenHeight;
    checks.Expect(dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2,
                  "window centred on the screen; its frame is at (" + std::to_string(frame.left) +
                      "," + std::to_string(frame.top) + ")");
}

void CheckLayout(Checks& checks, const WizardWindow& window) {
    // Each area is found through the window's own lookup, and a missing one is reported here once.
    for (const AreaPlace& a : kAreas) {
        HWND areaWindow = window.AreaWindow(a.area);
        if (!checks.Expect(areaWindow != nullptr,
                           std::string(AreaName(a.area)) + ": not found by its label")) {
            continue;
        }
        const Rect place = RectIn(areaWindow, window.Main());
        checks.Expect(IsScaledPlace(place, a.rect), std::string(AreaName(a.area)) + ": expected " +
                                                        DescribeAt96(a.rect) +
                                                        " in the window, found " + Describe(place));
    }
    for (const Expected& e : kControls) {
        // Controls in a missing area are skipped without further messages, so one missing page
        // gives a single failure and not one per control.
        if (window.AreaWindow(e.area)) CheckControl(checks, window, e);
    }
    // The special checks follow the same rule: each runs only when its area was found.
    if (window.AreaWindow(Area::ButtonBar)) CheckFooterLine(checks, window);
    if (window.AreaWindow(Area::Page2)) {
        CheckFolderField(checks, window);
        CheckCheckList(checks, window);
    }
    if (window.AreaWindow(Area::Page3)) CheckProgressBar(checks, window);
}

}  // namespace e2e
