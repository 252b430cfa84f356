// The merge of 0100 (Komerční banka) into 0800 (Česká spořitelna) with our component moving every
// record whose key Save changed to its new place in the index walk at once, as a component that
// keeps its index as a tree may ("moving" in BFTABLE_QUIRKS). The new code sorts after the old one,
// so a rewritten account jumps past the rows of its account that still hold the old code. The
// agenda is a small sample agenda with, for three partners, one account held twice or three times
// at 0100, plainly and with blanks, beside the same account at 0800. The run must leave the tables
// that the same run leaves with the walk fixed: no row at 0100, the repeated accounts deleted.
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/agenda_counts.h"
#include "tests/e2e/environment.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/merged_tables.h"
#include "tests/e2e/pass_folder.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wizard_walk.h"
#include "text/ansi_text.h"
#include "tools/sample_data/sample_agenda.h"
#include "win32/wide_text.h"

namespace e2e {

namespace {

constexpr std::uint64_t kSeed = 11;
constexpr int kFirms = 40;
constexpr char kFromCode[] = "0100";
constexpr char kToCode[] = "0800";
constexpr wchar_t kBankName[] = L"Česká spořitelna, a.s.";

// One account of a partner held at the old code more than once, as typed plainly and with blanks
// ("0100 " is stored as "0100"), and at the new code already; physical order as listed.
struct RepeatedAccount {
    long partner;
    const char* number;
    std::vector<const char*> codes;
};
const RepeatedAccount kRepeated[] = {
    {1, "2000145399", {"0100", " 0100", "0800"}},
    {2, "35-6001230019", {"0800", "0100 ", "0100"}},
    {3, "7012345", {" 0100", "0100", "0100 ", "0800"}},
};

struct Fixture {
    AgendaData agenda;
    PreviewRow preview;
    long accounts = 0;  // rows of ADUCBAN before the run
};

// The sample agenda with the repeated accounts after its own, and what the preview counts in it.
std::optional<Fixture> MakeFixture(Checks& checks) {
    sample::Agenda made;
    try {
        made = sample::MakeAgenda(kSeed, kFirms);
    } catch (const std::exception& failure) {
        checks.Expect(false, std::string("making the sample agenda: ") + failure.what());
        return std::nullopt;
    }
    for (const RepeatedAccount& repeated : kRepeated) {
        for (const char* code : repeated.codes) {
            made.accounts.push_back({0, repeated.partner, repeated.number, code});
        }
    }
    Fixture fixture;
    fixture.agenda.folder = kAgendaFolder;
    fixture.agenda.company = win32::Wide(made.company.name);
    Rows& firms = fixture.agenda.firms.emplace();
    for (const sample::Firm& firm : made.firms) {
        firms.push_back({std::to_string(firm.number), text::ToUtf8(firm.name),
                         text::ToUtf8(firm.bankCode), text::ToUtf8(firm.bankName)});
    }
    Rows& accounts = fixture.agenda.accounts.emplace();
    for (const sample::Account& account : made.accounts) {
        accounts.push_back({std::to_string(account.kind), std::to_string(account.partner),
                            text::ToUtf8(account.number), text::ToUtf8(account.bankCode)});
    }
    fixture.accounts = static_cast<long>(made.accounts.size());
    fixture.preview.agenda = fixture.agenda.company + L" (001)";
    fixture.preview.duplicates =
        static_cast<long>(sample::DuplicatesAfterMerge(made.accounts, kFromCode, kToCode));
    return fixture;
}

// Writes the fixture into the data folder, emptied first, and counts its rows at the old code.
bool WriteFixture(Checks& checks, Fixture& fixture) {
    if (!MakePassFolder(checks, kDataFolder, {fixture.agenda})) return false;
    const Counts counts = CountCodes(checks, kDataFolder, kFromCode, kToCode);
    const auto agenda = counts.find(kAgendaFolder);
    if (!checks.Expect(agenda != counts.end(), "the agenda's rows counted")) return false;
    fixture.preview.firms = agenda->second.firmsAtOld;
    fixture.preview.accounts = agenda->second.accountsAtOld;
    return true;
}

// One run of the wizard over the fixture, written anew: page 3 with the codes and the bank name
// typed in, Finish, the preview carried out and the closing box answered. The tables as the run
// left them; nothing, after a failed check, when the wizard did not get through.
std::optional<AgendaTables> RunMerge(Checks& checks, const std::wstring& exe, Screenshots& shots,
                                     Fixture& fixture, const std::string& name,
                                     const std::wstring& picture) {
    checks.Step(name + ": data folder");
    if (!WriteFixture(checks, fixture)) return std::nullopt;
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return std::nullopt;
    Session& s = wizard->session();
    const CodeControls& codes = s.codes();

    checks.Step(name + ": page 3");
    if (!s.OpenFolder(kDataFolder, 1)) return std::nullopt;
    PostClick(s.window().Next());
    const std::wstring from = win32::Wide(kFromCode);
    const std::wstring to = win32::Wide(kToCode);
    if (!s.ExpectState(kReady) || !s.TypeInto(codes.oldCode, from, "old code") ||
        !s.TypeInto(codes.newCode, to, "new code") ||
        !s.TypeInto(codes.bankName, kBankName, "bank name")) {
        s.Shot(picture + L"-stopped");
        return std::nullopt;
    }

    checks.Step(name + ": Finish, the preview carried out");
    PostClick(s.window().Next());
    const std::optional<PreviewDialog> preview =
        ExpectPreview(s, kDataFolder, from, to, {fixture.preview}, picture + L"-preview");
    if (!preview) return std::nullopt;
    const std::wstring runFolder = RunFolderOf(preview->BackupLine());
    checks.Expect(PressKeyAtFocus(*preview, VK_RETURN), "Enter pressed in the preview");
    const std::optional<MessageBoxView> closing =
        s.ExpectMessageBox(kInformation,
                           SummaryText(fixture.preview.firms, fixture.preview.accounts,
                                       fixture.preview.duplicates, 0, runFolder),
                           {L"OK"}, picture + L"-closing-box");
    if (!closing) return std::nullopt;
    std::wstring said = closing->Message();
    for (wchar_t& c : said) c = c == L'\r' || c == L'\n' ? L' ' : c;
    std::printf("   the closing box: %s\n", Utf8(said).c_str());
    std::fflush(stdout);
    checks.Expect(ClickButton(*closing, L"OK"), "an OK button to click");
    s.ExpectBoxClosed();
    if (!s.ExpectState(kDone)) return std::nullopt;
    s.ExpectStatus(kDoneStatus);
    s.Quit();

    checks.Step(name + ": the tables");
    std::optional<AgendaTables> tables =
        ReadAgendaTables(checks, std::filesystem::path(kDataFolder) / kAgendaFolder);
    if (!tables) return std::nullopt;
    ExpectNoOldCode(checks, name, *tables, kFromCode);
    const long live = fixture.accounts - fixture.preview.duplicates;
    checks.ExpectEqual(LiveRecords(tables->accounts), live,
                       name + ": live rows of ADUCBAN, the " + std::to_string(fixture.accounts) +
                           " before the run less the " +
                           std::to_string(fixture.preview.duplicates) + " duplicates after " +
                           kFromCode + " -> " + kToCode);
    return tables;
}

}  // namespace

void MovingRecordsScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("moving records: the sample agenda");
    std::optional<Fixture> fixture = MakeFixture(checks);
    if (!fixture) return;

    std::optional<AgendaTables> fixed;
    {
        // Whatever the driver was started with: the walk of the component without quirks.
        const ScopedVariable none(L"BFTABLE_QUIRKS", L"");
        if (!checks.Expect(none.Set(), "BFTABLE_QUIRKS emptied")) return;
        fixed =
            RunMerge(checks, exe, shots, *fixture, "moving records, walk fixed", L"moving-fixed");
    }
    std::optional<AgendaTables> moving;
    {
        // The component reads it as it loads into the wizard's process, which inherits it from
        // here.
        const ScopedVariable quirks(L"BFTABLE_QUIRKS", L"moving");
        if (!checks.Expect(quirks.Set(), "BFTABLE_QUIRKS=moving set")) return;
        moving = RunMerge(checks, exe, shots, *fixture, "moving records", L"moving-records");
    }

    checks.Step("moving records: the tables against the run with the walk fixed");
    if (!fixed || !moving) {
        checks.Expect(false, "both runs ended with tables to compare");
        return;
    }
    ExpectSameTables(checks, "moving records", *moving, "the run with the walk fixed", *fixed);
}

}  // namespace e2e
