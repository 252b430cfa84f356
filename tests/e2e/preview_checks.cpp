#include "tests/e2e/preview_checks.h"

#include <commctrl.h>

#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/window_font.h"
#include "tests/e2e/window_query.h"

namespace e2e {

namespace {

std::wstring Joined(const std::vector<std::wstring>& cells) {
    std::wstring joined;
    for (const std::wstring& cell : cells) joined += L"[" + cell + L"]";
    return joined;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// The grid draws a title in the bold font after a margin of 2 pixels, within a raised edge of 1.
constexpr long kTitleRoom = 2 + 2 * 1;

// The dialog lies on the screen; its own controls lie whole in its client area, none over
// another; the grid shows every row and every column without scrolling, each title whole.
void ExpectLayout(Checks& checks, const PreviewDialog& dialog) {
    RECT frame{};
    GetWindowRect(dialog.Window(), &frame);
    checks.Expect(frame.left >= 0 && frame.top >= 0 &&
                      frame.right <= GetSystemMetrics(SM_CXSCREEN) &&
                      frame.bottom <= GetSystemMetrics(SM_CYSCREEN),
                  "the preview lies on the screen");
    const Rect client = ClientSize(dialog.Window());
    std::vector<Child> controls;
    for (const Child& child : Descendants(dialog.Window())) {
        if (GetAncestor(child.hwnd, GA_PARENT) == dialog.Window()) controls.push_back(child);
    }
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& place = controls[i].inClient;
        const std::string name = Utf8(controls[i].className) + " \"" + Utf8(controls[i].text) +
                                 "\" at " + Describe(place);
        checks.Expect(place.left >= 0 && place.top >= 0 &&
                          place.left + place.width <= client.width &&
                          place.top + place.height <= client.height,
                      name + " lies inside the preview's client area " + Describe(client));
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            checks.Expect(!Overlap(place, controls[j].inClient),
                          name + " lies clear of " + Utf8(controls[j].className) + " at " +
                              Describe(controls[j].inClient));
        }
    }
    const LONG_PTR style = GetWindowLongPtrW(dialog.Grid(), GWL_STYLE);
    checks.Expect((style & (WS_HSCROLL | WS_VSCROLL)) == 0, "the preview's grid does not scroll");
    const int rows = ListCount(dialog.Grid());
    checks.Expect(ListView_GetCountPerPage(dialog.Grid()) >= rows,
                  "the preview's grid shows all its " + std::to_string(rows) + " rows");
    const std::vector<std::wstring> titles = dialog.Titles();
    const std::vector<long> widths = dialog.TitledWidths();
    for (std::size_t column = 0; column < titles.size() && column < widths.size(); ++column) {
        const long needed = TextExtent(titles[column], FontStyle::Bold).width + kTitleRoom;
        const long width = widths[column];
        checks.Expect(needed <= width, "the title \"" + Utf8(titles[column]) +
                                           "\" fits its column: " + std::to_string(needed) +
                                           " pixels needed, " + std::to_string(width) + " given");
    }
}

bool StartsWith(const std::wstring& text, const std::wstring& start) {
    return text.rfind(start, 0) == 0;
}

bool EndsWith(const std::wstring& text, const std::wstring& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The backups go into "<data folder>\Zálohy záměny kódů\<date> <time> <old> za <new>\".
void ExpectRunFolder(Checks& checks, const std::wstring& line, Backup backup,
                     const std::wstring& dataFolder, const std::wstring& oldCode,
                     const std::wstring& newCode) {
    std::wstring backups = dataFolder;
    if (!backups.empty() && backups.back() != L'\\') backups += L'\\';
    backups += L"Zálohy záměny kódů\\";
    const std::wstring folder = RunFolderOf(line, backup);
    const bool inBackups = StartsWith(folder, backups) && EndsWith(folder, L"\\");
    checks.Expect(
        inBackups &&
            IsRunFolderName(folder.substr(backups.size(), folder.size() - backups.size() - 1),
                            oldCode, newCode),
        "the preview's line about the backup names a run folder in " + Utf8(backups) + " for " +
            Utf8(oldCode) + " and " + Utf8(newCode) + "; it reads \"" + Utf8(line) + "\"");
}

}  // namespace

GridRows ExpectedGrid(const std::vector<PreviewRow>& agendas) {
    PreviewRow total;
    total.agenda = L"Celkem";
    bool skipped = false;
    for (const PreviewRow& agenda : agendas) {
        total.firms += agenda.firms;
        total.accounts += agenda.accounts;
        total.duplicates += agenda.duplicates;
        total.skipped += agenda.skipped;
        skipped = skipped || agenda.skipped > 0;
    }
    GridRows grid;
    auto add = [&](const PreviewRow& row) {
        std::vector<std::wstring>& cells = grid.emplace_back();
        cells = {row.agenda, CountText(row.firms), CountText(row.accounts),
                 CountText(row.duplicates)};
        if (skipped) cells.push_back(CountText(row.skipped));
    };
    for (const PreviewRow& agenda : agendas) add(agenda);
    add(total);
    return grid;
}

std::optional<PreviewDialog> ExpectPreview(Session& session, const std::wstring& dataFolder,
                                           const std::wstring& oldCode, const std::wstring& newCode,
                                           const std::vector<PreviewRow>& agendas,
                                           const std::wstring& shotName, DWORD timeoutMs,
                                           Backup backup) {
    Checks& checks = session.checks();
    std::optional<PreviewDialog> dialog =
        WaitForPreview(session.program().Id(), session.program().Handle(), timeoutMs);
    if (!checks.Expect(dialog.has_value(), "the preview \"" + Utf8(kPreviewTitle) +
                                               "\" comes up with its grid, labels and buttons")) {
        return dialog;
    }
    checks.ExpectEqual(
        dialog->Heading(),
        L"Záměna kódu banky " + oldCode + L" za " + newCode + L" provede tyto změny:",
        "the preview's heading");
    const GridRows expected = ExpectedGrid(agendas);
    std::vector<std::wstring> titles{L"Agenda", L"Firmy", L"Bankovní účty",
                                     L"Duplicitní účty k odstranění"};
    if (expected.front().size() > titles.size()) titles.push_back(L"Přeskočené řádky");
    checks.ExpectEqual(Joined(dialog->Titles()), Joined(titles), "the preview's column titles");
    const GridRows rows = dialog->Rows();
    checks.ExpectEqual(static_cast<long>(rows.size()), static_cast<long>(expected.size()),
                       "the preview's rows");
    for (std::size_t i = 0; i < rows.size() && i < expected.size(); ++i) {
        checks.ExpectEqual(Joined(rows[i]), Joined(expected[i]),
                           "the preview's row " + std::to_string(i + 1));
    }
    // Counts are figures: right-aligned, the agenda's name left; and no row is chosen yet.
    std::vector<bool> right(titles.size(), true);
    right.front() = false;
    checks.Expect(dialog->RightAligned() == right,
                  "the preview's counts are right-aligned, the agenda's name left");
    checks.ExpectEqual(static_cast<long>(dialog->SelectedRow()), -1L,
                       "no row of the preview is selected when it opens");
    ExpectRunFolder(checks, dialog->BackupLine(), backup, dataFolder, oldCode, newCode);
    checks.Expect(
        (GetWindowLongPtrW(dialog->CarryOut(), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON,
        "\"Provést záměnu\" is the default button");
    checks.Expect(!Enabled(session.window().Main()), "the wizard's window is disabled under it");
    ExpectLayout(checks, *dialog);
    if (!shotName.empty()) session.Shot(shotName);
    return dialog;
}

bool PressKeyAtFocus(const PreviewDialog& dialog, WPARAM virtualKey) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(dialog.Window(), nullptr), &thread) ||
        !thread.hwndFocus || GetAncestor(thread.hwndFocus, GA_ROOT) != dialog.Window()) {
        return false;
    }
    PressKey(thread.hwndFocus, virtualKey);
    return true;
}

}  // namespace e2e
