// SWIFT codes typed in lower case with blanks around them. A mistyped old code finds nothing to
// change and writes nothing. A table that another program holds stops the preview with nothing
// written; held for reading once the preview is up, it stops the pass in the middle: what was
// saved stays saved, the agendas after it are not touched, and the window can be used again.
#include <filesystem>

#include "tests/e2e/data_folder.h"
#include "tests/e2e/disk_files.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/pass_folder.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

namespace {

// All three codes carry blanks and lower case; the nothing-to-do box at Finish names the mistyped
// one as EQBKCZP, trimmed and upper-cased, so it matches none of the firms' codes, not even
// EQBKCZPPXXX.
constexpr wchar_t kMistypedOldCode[] = L" eqbkczp ";
constexpr wchar_t kOldCode[] = L" eqbkczpp ";
constexpr wchar_t kNewCode[] = L" rzbcczpp ";
constexpr wchar_t kNewName[] = L"Raiffeisenbank, pobočka Žďár";
constexpr wchar_t kOpenFailed[] =
    L"Nastala chyba při otevírání databáze C:\\data\\AGENDA.002\\ADRESARF.DAT";

// Firms 1 to 3 hold the old code in differing case and blanks and are all changed; firm 4 has a
// longer code and firm 5 a bank number, so both keep theirs. This gives the first preview row: 3
// firms, 2 accounts, 1 duplicate.
const AgendaData kFirst{
    L"Agenda.001",
    L"Účetní kancelář Šťastný s.r.o.",
    Rows{
        {"1", "Alfa Brno s.r.o.", "EQBKCZPP", "Equa bank a.s."},
        {"2", "Bětka a syn", "eqbkczpp", "Equa bank"},
        {"3", "Čížek Vladimír", " EqbkCzpp ", "Equa"},
        {"4", "Dřevo Šumava v.o.s.", "EQBKCZPPXXX", "Equa bank a.s."},
        {"5", "Exportní Žďár a.s.", "6100", "Equa bank a.s."},
    },
    Rows{
        {"0", "1", "2001", "eqbkczpp"},  // becomes RZBCCZPP, first of its key: stays
        {"0", "1", "2001", "RZBCCZPP"},  // repeats the row above: deleted
        {"0", "2", "2002", "EQBKCZPP"},  // becomes RZBCCZPP: stays
    },
};
// The new code trimmed and upper-cased, the name as typed.
const Rows kFirstFirmsAfter{
    {"1", "Alfa Brno s.r.o.", "RZBCCZPP", "Raiffeisenbank, pobočka Žďár"},
    {"2", "Bětka a syn", "RZBCCZPP", "Raiffeisenbank, pobočka Žďár"},
    {"3", "Čížek Vladimír", "RZBCCZPP", "Raiffeisenbank, pobočka Žďár"},
    {"4", "Dřevo Šumava v.o.s.", "EQBKCZPPXXX", "Equa bank a.s."},
    {"5", "Exportní Žďár a.s.", "6100", "Equa bank a.s."},
};
const Rows kFirstAccountsAfter{{"0", "1", "2001", "RZBCCZPP"}, {"0", "2", "2002", "RZBCCZPP"}};

// Its two accounts are the same account of partner 1 at the old and at the new code, so the change
// would make them repeat: 1 firm, 1 account, 1 duplicate in the preview.
const AgendaData kLocked{
    L"Agenda.002",
    L"Stavby Hradec a.s.",
    Rows{{"1", "Mlýn Otava s.r.o.", "eqbkczpp", "Equa bank a.s."}},
    Rows{{"0", "1", "100200", "EQBKCZPP"}, {"0", "1", "100200", "RZBCCZPP"}},
};
// One firm and one account at the old code with nothing to repeat: 1, 1, 0 in the preview.
const AgendaData kAfterLocked{
    L"Agenda.003",
    L"Pekárna Dvořák v.o.s.",
    Rows{{"1", "Jelen a.s.", "EQBKCZPP", "Equa bank a.s."}},
    Rows{{"0", "1", "300400", "eqbkczpp"}},
};

// One row per agenda in folder order, each counting firms, accounts and duplicates at the old
// code.
const std::vector<PreviewRow> kPreview{
    {L"Účetní kancelář Šťastný s.r.o. (001)", 3, 2, 1},
    {L"Stavby Hradec a.s. (002)", 1, 1, 1},
    {L"Pekárna Dvořák v.o.s. (003)", 1, 1, 0},
};

// After a stopped run, the three edits must still hold the text exactly as typed, blanks and lower
// case included, so Finish can be pressed again without retyping.
void ExpectCodesKept(Checks& checks, const CodeControls& codes) {
    checks.ExpectEqual(Text(codes.oldCode), kOldCode, "old code kept");
    checks.ExpectEqual(Text(codes.newCode), kNewCode, "new code kept");
    checks.ExpectEqual(Text(codes.bankName), kNewName, "bank name kept");
}

}  // namespace

void LockedTableScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("locked table: data folder");
    const std::filesystem::path folder = kDataFolder;
    if (!MakePassFolder(checks, folder, {kFirst, kLocked, kAfterLocked})) return;
    // Snapshots of the second and third agendas, taken before any run, for the final check that
    // the stopped pass never touched them.
    const FolderBytes lockedBefore = ReadFolderBytes(checks, folder / kLocked.folder);
    const FolderBytes laterBefore = ReadFolderBytes(checks, folder / kAfterLocked.folder);
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();
    const CodeControls& codes = s.codes();

    checks.Step("locked table: page 3");
    if (!s.OpenFolder(kDataFolder, 3)) return;
    PostClick(s.window().Next());
    if (!s.ExpectState(kReady) || !s.TypeInto(codes.oldCode, kMistypedOldCode, "old code") ||
        !s.TypeInto(codes.newCode, kNewCode, "new code") ||
        !s.TypeInto(codes.bankName, kNewName, "bank name")) {
        s.Shot(L"locked-table-stopped");
        return;
    }

    checks.Step("locked table: Finish with a mistyped old code: nothing to change");
    // The whole folder, backups included, must come out byte for byte the same after both the
    // nothing-to-do run and the preview stopped by the held table.
    const FolderBytes allBefore = ReadFolderBytes(checks, folder);
    PostClick(s.window().Next());
    s.AnswerOk(kInformation, NothingToDoText(L"EQBKCZP"), L"information-nothing-to-do");
    if (!s.ExpectState(kReady)) return;
    s.ExpectStatus(kNothingChangedStatus);
    ExpectSameBytes(checks, allBefore, ReadFolderBytes(checks, folder),
                    "the data folder after a run with nothing to change");
    // The correct old code, still with blanks and in lower case, replaces the mistyped one for the
    // runs that follow.
    if (!s.Retype(codes.oldCode, kOldCode, "old code")) return;

    checks.Step("locked table: Finish while the second agenda's ADRESARF is held");
    {
        // The exclusive hold lasts only within this block, so the preview fails on opening the
        // second agenda, as the error text naming AGENDA.002 shows.
        win32::UniqueFile held =
            HoldExclusively((folder / kLocked.folder / L"ADRESARF.DAT").wstring());
        if (!checks.Expect(static_cast<bool>(held), "ADRESARF.DAT of the second agenda held")) {
            return;
        }
        PostClick(s.window().Next());
        s.AnswerOk(kError, kOpenFailed, L"error-locked-in-preview");
        if (!s.ExpectState(kReady)) return;
        s.ExpectStatus(kFailedStatus);
        ExpectCodesKept(checks, codes);
    }
    ExpectSameBytes(checks, allBefore, ReadFolderBytes(checks, folder),
                    "the data folder after the preview stopped");

    checks.Step("locked table: the second agenda's ADRESARF held once the preview is up");
    {
        PostClick(s.window().Next());
        std::optional<PreviewDialog> preview = ExpectPreview(
            s, kDataFolder, L"EQBKCZPP", L"RZBCCZPP", kPreview, L"preview-before-table-held");
        if (!preview) return;
        // Held as a program that reads the table holds it: the backup can still copy it.
        win32::UniqueFile held =
            HoldAgainstWriting((folder / kLocked.folder / L"ADRESARF.DAT").wstring());
        if (!checks.Expect(static_cast<bool>(held), "ADRESARF.DAT of the second agenda held")) {
            return;
        }
        PostClick(preview->CarryOut());
        // The run stopped part-way: the error, then what it had changed, the way back and
        // where its backup is.
        // The run makes its folder before it writes; the box comes after.
        std::wstring runFolder;
        // The earlier runs left the folder unchanged, so the only entry in the backups folder is
        // this run's folder, which the expected message names with a trailing backslash.
        WaitUntil([&] {
            const auto runs = ListFolder(folder / kBackupsFolder);
            if (!runs || runs->empty()) return false;
            runFolder = std::wstring(kDataFolder) + L"\\" + kBackupsFolder + L"\\" +
                        runs->front().name + L"\\";
            return true;
        });
        // The counts are the first agenda's alone, 3 firms, 2 accounts and 1 duplicate, because
        // the pass stopped at the second.
        s.AnswerOk(kError,
                   std::wstring(kOpenFailed) +
                       L"\r\rZáměna byla zastavena. Do té doby bylo změněno firem: 3, bankovních "
                       L"účtů: 2, odstraněno duplicitních účtů: 1.\rTabulky vrátíte do stavu před "
                       L"záměnou tlačítkem Obnovit ze zálohy… na první stránce průvodce.\rZáloha "
                       L"a protokol: " +
                       runFolder,
                   L"error-locked-table");
        if (!s.ExpectState(kReady)) {
            s.Shot(L"locked-table-stopped");
            return;
        }
        s.ExpectStatus(kFailedStatus);
        ExpectCodesKept(checks, codes);
        s.Shot(L"page3-after-error");
    }
    s.Quit();

    checks.Step("locked table: the tables");
    // Besides the rows expected afterwards, each call gets the count of rows written before the
    // run: 3 for the accounts, of which the repeated one is expected gone.
    ExpectTable(checks, FirmsTable(folder, kFirst), kFirstFirmsAfter, kFirst.firms->size());
    ExpectTable(checks, AccountsTable(folder, kFirst), kFirstAccountsAfter,
                kFirst.accounts->size());
    // The held table's agenda and the one after it must match the snapshots taken before the first
    // run.
    ExpectSameBytes(checks, lockedBefore, ReadFolderBytes(checks, folder / kLocked.folder),
                    "the agenda whose table was held");
    ExpectSameBytes(checks, laterBefore, ReadFolderBytes(checks, folder / kAfterLocked.folder),
                    "the agenda after it");
}

}  // namespace e2e
