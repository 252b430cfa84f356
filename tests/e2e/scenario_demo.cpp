// The demo: a whole merge of 6100 (Equa bank) into 5500 (Raiffeisenbank) on the data folder
// that Vazuz A3's configuration names, a picture of every page, the preview and the closing box,
// and what changed per agenda.
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "tests/e2e/agenda_counts.h"
#include "tests/e2e/bank_picker.h"
#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/preview_dialog.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

constexpr char kOldCode[] = "6100";
constexpr char kNewCode[] = "5500";

// The agenda folder a preview row names by its extension: "Firma s.r.o. (001)" is AGENDA.001.
std::wstring AgendaOfRow(const std::wstring& title) {
    const std::size_t open = title.rfind(L" (");
    if (open == std::wstring::npos || title.size() < open + 3 || title.back() != L')') return {};
    return L"AGENDA." + title.substr(open + 2, title.size() - open - 3);
}

// Each agenda's row counts the firms and bank accounts at the old code that the tables hold; the
// last row sums them. Gives the duplicates the preview announces, by agenda folder.
std::map<std::wstring, long> ExpectPreviewRows(Checks& checks, const GridRows& rows,
                                               const Counts& before) {
    std::map<std::wstring, long> duplicates;
    if (!checks.ExpectEqual(static_cast<long>(rows.size()), static_cast<long>(before.size()) + 1,
                            "preview rows: one per agenda and the total")) {
        return duplicates;
    }
    AgendaCounts total;
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        const std::wstring folder = AgendaOfRow(rows[i][0]);
        auto found = before.find(folder);
        if (!checks.Expect(found != before.end() && rows[i].size() >= 4,
                           "preview row "
                           " + Utf8(rows[i][0]) + "
                           " names an agenda")) {
            continue;
        }
        const AgendaCounts& counts = found->second;
        checks.ExpectEqual(rows[i][1], CountText(counts.firmsAtOld), Utf8(folder) + ": firms");
        checks.ExpectEqual(rows[i][2], CountText(counts.accountsAtOld),
                           Utf8(folder) + ": bank accounts");
        total.firmsAtOld += counts.firmsAtOld;
        total.accountsAtOld += counts.accountsAtOld;
        duplicates[folder] = CountValue(rows[i][3]).value_or(-1);
    }
    checks.ExpectEqual(rows.back()[0], L"Celkem", "the last preview row");
    checks.ExpectEqual(rows.back()[1], CountText(total.firmsAtOld), "total firms");
    checks.ExpectEqual(rows.back()[2], CountText(total.accountsAtOld), "total bank accounts");
    return duplicates;
}

void PrintPreview(const GridRows& rows, const std::wstring& backupLine) {
    std::printf("\nThe preview shows:\n");
    for (const std::vector<std::wstring>& row : rows) {
        std::string line;
        for (const std::wstring& cell : row) line += (line.empty() ? "  " : " | ") + Utf8(cell);
        std::printf("%s\n", line.c_str());
    }
    std::printf("  %s\n", Utf8(backupLine).c_str());
    std::fflush(stdout);
}

void PrintSummary(Checks& checks, const Counts& before, const Counts& after,
                  const std::map<std::wstring, long>& announced) {
    std::printf("\nWhat the merge of %s into %s changed:\n", kOldCode, kNewCode);
    for (const auto& [name, was] : before) {
        auto found = after.find(name);
        if (!checks.Expect(found != after.end(), Utf8(name) + " read after the run")) continue;
        const AgendaCounts& is = found->second;
        std::printf(
            "  %s: firms at %s %ld -> %ld, firms at %s %ld -> %ld, bank accounts %ld -> "
            "%ld (%ld duplicates deleted)\n",
            Utf8(name).c_str(), kOldCode, was.firmsAtOld, is.firmsAtOld, kNewCode, was.firmsAtNew,
            is.firmsAtNew, was.accounts, is.accounts, was.accounts - is.accounts);
        checks.ExpectEqual(is.firmsAtOld, 0, Utf8(name) + ": firms left at " + kOldCode);
        checks.ExpectEqual(is.firmsAtNew, was.firmsAtNew + was.firmsAtOld,
                           Utf8(name) + ": firms now at " + kNewCode);
        auto duplicates = announced.find(name);
        checks.ExpectEqual(was.accounts - is.accounts,
                           duplicates != announced.end() ? duplicates->second : -1,
                           Utf8(name) + ": duplicates deleted as the preview said");
    }
    std::fflush(stdout);
}

// The closing box must give what the tables show the run did.
void ExpectClosingText(Checks& checks, const std::wstring& shown, const std::wstring& runFolder,
                       const Counts& before, const Counts& after) {
    long firms = 0;
    long accounts = 0;
    long deleted = 0;
    for (const auto& [name, was] : before) {
        firms += was.firmsAtOld;
        accounts += was.accountsAtOld;
        auto found = after.find(name);
        if (found != after.end()) deleted += was.accounts - found->second.accounts;
    }
    checks.ExpectEqual(shown, SummaryText(firms, accounts, deleted, 0, runFolder),
                       "the closing box");
    std::string printed = Utf8(shown);
    for (char& c : printed) {
        if (c == '\r') c = '\n';
    }
    std::printf("\nThe closing box says:\n%s\n", printed.c_str());
    std::fflush(stdout);
}

bool PickNewBank(Session& s) {
    Checks& checks = s.checks();
    checks.Step("demo: the new bank picked");
    PostClick(s.codes().pickNew);
    std::optional<BankPicker> picker = BankPicker::WaitFor(s.program().Id(), s.program().Handle());
    if (!checks.Expect(picker.has_value(), "the picker comes up")) return false;
    const std::wstring code = L"5500";
    if (!checks.Expect(picker->MoveTo(code), "the arrow keys move to 5500")) return false;
    s.Shot(L"picker");
    PostClick(picker->Ok());
    return checks.Expect(WaitForPickerClosed(s.program().Id()), "OK closes the picker") &&
           checks.Expect(WaitUntil([&] { return Text(s.codes().newCode) == code; }),
                         "the new code is filled in") &&
           checks.Expect(!Text(s.codes().bankName).empty(), "the bank name is filled in");
}

}  // namespace

void DemoScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("demo: start");
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();
    if (!s.ExpectState(kWelcome)) return;
    s.Shot(L"page1");

    checks.Step("demo: the data folder from Vazuz A3's configuration");
    PostClick(s.window().Next());
    if (!s.ExpectState(kChoosing) ||
        !checks.Expect(WaitUntil([&] { return !Text(s.FolderField()).empty(); }),
                       "the folder field shows the data folder") ||
        !checks.Expect(WaitUntil([&] { return ListCount(s.AgendaList()) > 0; }),
                       "agendas listed")) {
        s.Shot(L"demo-stopped");
        return;
    }
    const std::filesystem::path folder = Text(s.FolderField());
    std::printf("   data folder %s, %d agendas\n", Utf8(folder.wstring()).c_str(),
                ListCount(s.AgendaList()));
    s.Shot(L"page2");
    const Counts before = CountCodes(checks, folder, kOldCode, kNewCode);

    checks.Step("demo: page 3");
    PostClick(s.window().Next());
    if (!s.ExpectState(kReady)) return;
    s.Shot(L"page3");
    if (!PickNewBank(s) || !s.TypeInto(s.codes().oldCode, L"6100", "old code")) {
        s.Shot(L"demo-stopped");
        return;
    }
    s.Shot(L"page3-filled");

    checks.Step("demo: Finish, the preview");
    PostClick(s.window().Next());
    std::optional<PreviewDialog> preview =
        WaitForPreview(s.program().Id(), s.program().Handle(), kStateTimeoutMs);
    if (!checks.Expect(preview.has_value(), "the preview comes up")) {
        s.Shot(L"demo-stopped");
        return;
    }
    const GridRows rows = preview->Rows();
    const std::wstring backupLine = preview->BackupLine();
    PrintPreview(rows, backupLine);
    const std::map<std::wstring, long> announced = ExpectPreviewRows(checks, rows, before);
    s.Shot(L"preview");

    checks.Step("demo: the preview carried out");
    PostClick(preview->CarryOut());
    std::optional<MessageBoxView> box = WaitForMessageBox(s.program().Id());
    if (!checks.Expect(box.has_value(), "the closing box comes up")) {
        s.Shot(L"demo-stopped");
        return;
    }
    checks.ExpectEqual(box->caption, kInformation, "the closing box's caption");
    const std::wstring closing = box->Message();
    s.Shot(L"information-done");
    checks.Expect(ClickButton(*box, L"OK"), "an OK button to click");
    s.ExpectBoxClosed();
    if (!s.ExpectState(kDone)) return;
    s.ExpectStatus(kDoneStatus);
    s.Shot(L"page3-done");
    s.Quit();
    const Counts after = CountCodes(checks, folder, kOldCode, kNewCode);
    ExpectClosingText(checks, closing, RunFolderOf(backupLine), before, after);
    PrintSummary(checks, before, after, announced);
}

}  // namespace e2e
