// The demo: a whole merge of 6100 (Equa bank) into 5500 (Raiffeisenbank) on the data folder
// that Vazuz A3's configuration names, a picture of every page, and what changed per agenda.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <system_error>

#include "component/engine/engine_error.h"
#include "component/engine/table_file.h"
#include "tests/e2e/bank_picker.h"
#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wait.h"
#include "text/ansi_text.h"

namespace e2e {

namespace {

constexpr char kOldCode[] = "6100";
constexpr char kNewCode[] = "5500";

struct AgendaCounts {
    long firmsAtOld = 0;
    long firmsAtNew = 0;
    long accounts = 0;
};

using Counts = std::map<std::wstring, AgendaCounts>;

// The live records of a table and the index of one of its fields; nothing when it cannot be
// read.
std::optional<std::pair<engine::RawTable, std::size_t>> Read(const std::filesystem::path& table,
                                                             const std::string& field) {
    try {
        engine::RawTable raw = engine::ReadTableFile(table);
        for (std::size_t i = 0; i < raw.fields.size(); ++i) {
            if (text::AnsiSameText(raw.fields[i].name, field)) return {{std::move(raw), i}};
        }
    } catch (const engine::EngineError&) {
    }
    return std::nullopt;
}

// Every agenda folder of the data folder, with the codes of its firms and its live accounts.
Counts Count(Checks& checks, const std::filesystem::path& folder) {
    Counts counts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        const std::wstring name = entry.path().filename().wstring();
        if (!entry.is_directory() || !text::AnsiSameText(Utf8(name.substr(0, 7)), "AGENDA.")) {
            continue;
        }
        AgendaCounts& agenda = counts[name];
        auto firms = Read(entry.path() / L"ADRESARF", "KodBanky");
        if (!checks.Expect(firms.has_value(), "reading the firms of " + Utf8(name))) continue;
        for (const engine::RawRecord& record : firms->first.records) {
            if (record.deleted) continue;
            const std::string code = text::AnsiUpperCase(text::Trim(record.values[firms->second]));
            agenda.firmsAtOld += code == kOldCode;
            agenda.firmsAtNew += code == kNewCode;
        }
        if (auto accounts = Read(entry.path() / L"ADUCBAN", "KodBanky")) {
            agenda.accounts = static_cast<long>(
                std::count_if(accounts->first.records.begin(), accounts->first.records.end(),
                              [](const engine::RawRecord& record) { return !record.deleted; }));
        }
    }
    checks.Expect(!counts.empty(), "agendas in " + Utf8(folder.wstring()));
    return counts;
}

void PrintSummary(Checks& checks, const Counts& before, const Counts& after) {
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
    }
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
    const Counts before = Count(checks, folder);

    checks.Step("demo: page 3");
    PostClick(s.window().Next());
    if (!s.ExpectState(kReady)) return;
    s.Shot(L"page3");
    if (!PickNewBank(s) || !s.TypeInto(s.codes().oldCode, L"6100", "old code")) {
        s.Shot(L"demo-stopped");
        return;
    }
    s.Shot(L"page3-filled");

    checks.Step("demo: Finish");
    PostClick(s.window().Next());
    s.AnswerOk(kInformation, kDoneStatus, L"information-done");
    if (!s.ExpectState(kDone)) return;
    s.Shot(L"page3-done");
    s.Quit();
    PrintSummary(checks, before, Count(checks, folder));
}

}  // namespace e2e
