#include "tests/e2e/full_run.h"

#include <filesystem>

#include "tests/e2e/bank_picker.h"
#include "tests/e2e/check_list.h"
#include "tests/e2e/data_folder.h"
#include "tests/e2e/disk_files.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/pass_folder.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/restore.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/wait.h"
#include "tests/e2e/wizard_walk.h"

namespace e2e {

namespace {

constexpr wchar_t kOldCodeTyped[] = L" 6100 ";
constexpr wchar_t kNewBankName[] = L"Raiffeisenbank a.s.";
constexpr wchar_t kBackUpCaption[] = L"Před záměnou zálohovat tabulky";

// Firms: codes as bookkeepers type them. Those that trim to 6100 match; "61000" and "6 100" do
// not.
const AgendaData kTicked{
    L"Agenda.001",
    L"Účetní kancelář Šťastný s.r.o.",
    Rows{
        {"1", "Alfa Brno s.r.o.", "6100", "Equa bank a.s."},
        {"2", "Bětka a syn", " 6100 ", "Equa bank"},
        {"3", "Čížek Vladimír", "0800", "Česká spořitelna, a.s."},
        {"4", "Dřevo Šumava v.o.s.", "", ""},
        {"5", "Exportní Žďár a.s.", "61000", "Equa bank a.s."},
        {"6", "Filip Řehoř", "\t6100", "Equa"},
        {"7", "Gama Plzeň s.r.o.", "5500", "Raiffeisenbank a.s."},
        {"8", "Hora Ústí", "6100", ""},
        {"9", "Ivo Kříž", "6 100", "Equa bank a.s."},
    },
    // Accounts (Druh, CisPartn, Ucet, KodBanky), with the reason each one stays or goes.
    Rows{
        {"0", "1", "123456789", "6100"},  // becomes 5500, first of its key: stays
        {"0", "1", "123456789", "5500"},  // repeats the row above: deleted
        {"0", "1", "123456789", "0800"},  // another bank: stays
        {"0", "2", "555", "5500"},        // first of its key: stays
        {"0", "2", "555", " 6100 "},      // becomes 5500 and repeats the row above: deleted
        {"1", "1", "123456789", "6100"},  // another kind: becomes 5500, stays
        {"1", "1", "123456789", "5500"},  // another kind: repeats, but stays
        {"0", "3", "777", "6100"},        // becomes 5500: stays
        {"0", "4", "777", "5500"},        // same account of another partner: stays
        {"0", "5", "999", "0100"},        // first of its key: stays
        {"0", "5", "999", "0100"},        // repeat from before the pass: deleted
        {"0", "6", "abc-1", "gibaczpx"},  // after the upper-case one in index order: deleted
        {"0", "6", "abc-1", "GIBACZPX"},  // first in index order: stays
        {"2", "7", "888", "6100"},        // another kind: becomes 5500, stays
    },
};
const Rows kTickedFirmsAfter{
    {"1", "Alfa Brno s.r.o.", "5500", "Raiffeisenbank a.s."},
    {"2", "Bětka a syn", "5500", "Raiffeisenbank a.s."},
    {"3", "Čížek Vladimír", "0800", "Česká spořitelna, a.s."},
    {"4", "Dřevo Šumava v.o.s.", "", ""},
    {"5", "Exportní Žďár a.s.", "61000", "Equa bank a.s."},
    {"6", "Filip Řehoř", "5500", "Raiffeisenbank a.s."},
    {"7", "Gama Plzeň s.r.o.", "5500", "Raiffeisenbank a.s."},
    {"8", "Hora Ústí", "5500", "Raiffeisenbank a.s."},
    {"9", "Ivo Kříž", "6 100", "Equa bank a.s."},
};
const Rows kTickedAccountsAfter{
    {"0", "1", "123456789", "5500"}, {"0", "1", "123456789", "0800"},
    {"0", "2", "555", "5500"},       {"1", "1", "123456789", "5500"},
    {"1", "1", "123456789", "5500"}, {"0", "3", "777", "5500"},
    {"0", "4", "777", "5500"},       {"0", "5", "999", "0100"},
    {"0", "6", "abc-1", "GIBACZPX"}, {"2", "7", "888", "5500"},
};

// Would change at every turn if the pass went in.
const AgendaData kUnticked{
    L"Agenda.002",
    L"Stavby Hradec a.s.",
    Rows{{"1", "Mlýn Otava s.r.o.", "6100", "Equa bank a.s."},
         {"2", "Nábytek Jihlava", "5500", "Raiffeisenbank a.s."}},
    Rows{{"0", "1", "100200", "6100"}, {"0", "1", "100200", "5500"}},
};

const AgendaData kWithoutAccounts{
    L"Agenda.003",
    L"Pekárna Dvořák v.o.s.",
    Rows{{"1", "Jelen a.s.", "6100", "Equa bank a.s."},
         {"2", "Karel Novák", "0100", "Komerční banka, a.s."},
         {"3", "Lípa s.r.o.", "  6100  ", "Equa bank, a.s."}},
    std::nullopt,
};
const Rows kWithoutAccountsFirmsAfter{{"1", "Jelen a.s.", "5500", "Raiffeisenbank a.s."},
                                      {"2", "Karel Novák", "0100", "Komerční banka, a.s."},
                                      {"3", "Lípa s.r.o.", "5500", "Raiffeisenbank a.s."}};

// The preview of the two ticked agendas, in the list's order; the pass changes and deletes as
// many.
const std::vector<PreviewRow> kPreview{
    {L"Účetní kancelář Šťastný s.r.o. (001)", 4, 5, 4},
    {L"Pekárna Dvořák v.o.s. (003)", 2, 0, 0},
};
// The accounts the protocol lists as deleted in the first ticked agenda: kind, partner, account,
// code as the row held it when it went.
const std::vector<std::wstring> kDeletedAccounts{
    L"  0; 1; 123456789; 5500",
    L"  0; 2; 555; 5500",
    L"  0; 5; 999; 0100",
    L"  0; 6; abc-1; gibaczpx",
};
constexpr wchar_t kOldCodeCompared[] = L"6100";
// The first agenda's company after the run, as its AGENDA.INI may name it by the time of a
// restore.
constexpr wchar_t kRenamedCompany[] = L"Účetní kancelář Šťastná a dcery s.r.o.";
constexpr wchar_t kNewCode[] = L"5500";

// "Agenda.001" gives "001".
std::wstring Ext(const AgendaData& agenda) {
    return agenda.folder.substr(agenda.folder.find(L'.') + 1);
}

// "full run" and "page2" give "full-run-page2"; the name is ASCII.
std::wstring PictureName(const std::string& name, const std::wstring& what) {
    std::wstring picture;
    for (char c : name) picture += c == ' ' ? L'-' : static_cast<wchar_t>(c);
    return picture + L"-" + what;
}

class FullRun {
  public:
    FullRun(Session& session, const std::wstring& folder, const std::string& name,
            DeliveredTexts texts, CallOff callOff)
        : s_(session),
          checks_(session.checks()),
          codes_(session.codes()),
          folder_(folder),
          name_(name),
          texts_(texts),
          callOff_(callOff) {}

    bool ToPage3();
    bool PickerOnOldCode();
    bool PickNewCode();
    void RefusedWhileHeld();
    bool CallOffPreview();
    bool Finish();
    void ExpectTables(const FolderBytes& untickedBefore);
    // The run folder, the backup of the ticked agendas' tables as `before` had them, the
    // manifest and the protocol.
    void ExpectRunFolder(const FolderBytes& before);
    // From page 1: a folder that is no backup refused, then the run folder restored, which
    // brings `before` back and moves the tables of the run aside.
    void Restore(const FolderBytes& before);
    // From page 1 after the restore: the same run with the backup box unticked. No box speaks of
    // a backup, the closing box names the run folder with the protocol alone, and that folder
    // holds the protocol but no tables.
    void RunWithoutBackup(const FolderBytes& untickedBefore);

  private:
    // The run folder as a restore from page 1 chooses it, with the ticked agendas as they are.
    RestoreChoice Choice() const;
    void ExpectFields(const std::wstring& oldCode, const std::wstring& newCode,
                      const std::wstring& name);
    std::optional<BankPicker> OpenPicker(HWND button);
    void Step(const std::string& what) { checks_.Step(name_ + ": " + what); }
    void Shot(const std::wstring& what) { s_.Shot(PictureName(name_, what)); }
    std::wstring Picture(const std::wstring& what) const { return PictureName(name_, what); }
    // A bank's row as the picker shows it: its name as the component delivers it.
    BankRow Bank(const std::wstring& name, const std::wstring& code) const {
        return {NewBankName(name), code};
    }
    // The bank name as picking fills it in.
    std::wstring NewBankName(const std::wstring& name) const {
        if (texts_ == DeliveredTexts::AsStored || name.size() >= kBankNameLength) return name;
        return name + std::wstring(kBankNameLength - name.size(), L' ');
    }

    Session& s_;
    Checks& checks_;
    const CodeControls& codes_;
    const std::filesystem::path folder_;
    const std::string name_;
    const DeliveredTexts texts_;
    const CallOff callOff_;
    std::filesystem::path runFolder_;
};

bool FullRun::ToPage3() {
    Step("page 2, the second agenda unticked");
    if (!s_.OpenFolder(folder_.wstring(), 3)) return false;
    HANDLE process = s_.program().Handle();
    std::vector<ListLine> lines = ReadList(s_.AgendaList(), process);
    const AgendaData* agendas[] = {&kTicked, &kUnticked, &kWithoutAccounts};
    for (std::size_t i = 0; i < lines.size() && i < 3; ++i) {
        checks_.ExpectEqual(lines[i].text, agendas[i]->company, "agenda line text");
        checks_.Expect(lines[i].ticked.value_or(false), "agenda line ticked at first");
    }
    checks_.Expect(SetTicked(s_.AgendaList(), process, 1, false), "the second agenda unticked");
    const std::vector<bool> wanted{true, false, true};
    checks_.Expect(WaitUntil([&] {
                       std::vector<bool> ticks;
                       for (const ListLine& line : ReadList(s_.AgendaList(), process)) {
                           ticks.push_back(line.ticked.value_or(false));
                       }
                       return ticks == wanted;
                   }),
                   "the list shows the first and third agendas ticked");
    Shot(L"page2");

    Step("page 3");
    PostClick(s_.window().Next());
    if (!s_.ExpectState(kReady)) return false;
    s_.ExpectStatus(kReadyStatus);
    const std::wstring backUp = kBackUpCaption;
    const HWND box = First(s_.window().At(Area::Page3, L"Button", 8, 95, &backUp));
    checks_.Expect(
        box != nullptr && Enabled(box) && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED,
        "the check box " + Utf8(backUp) + " at (8,95) of page 3, enabled and ticked");
    return true;
}

void FullRun::ExpectFields(const std::wstring& oldCode, const std::wstring& newCode,
                           const std::wstring& name) {
    checks_.ExpectEqual(Text(codes_.oldCode), oldCode, "old code");
    checks_.ExpectEqual(Text(codes_.newCode), newCode, "new code");
    checks_.ExpectEqual(Text(codes_.bankName), name, "bank name");
}

std::optional<BankPicker> FullRun::OpenPicker(HWND button) {
    PostClick(button);
    std::optional<BankPicker> picker =
        BankPicker::WaitFor(s_.program().Id(), s_.program().Handle());
    checks_.Expect(picker.has_value(), "the picker \"Banky\" comes up with its grid, OK, Storno");
    return picker;
}

bool FullRun::PickerOnOldCode() {
    Step("the picker on a typed old code, left with Storno");
    if (!s_.TypeInto(codes_.oldCode, L"6100", "old code")) return false;
    std::optional<BankPicker> picker = OpenPicker(codes_.pickOld);
    if (!picker) return false;
    const BankRow equa = Bank(L"Equa bank a.s.", L"6100");
    checks_.Expect(WaitUntil([&] { return picker->Selected() == equa; }),
                   "the picker opens on Equa bank; it shows " + Describe(picker->Selected()));
    Shot(L"picker-on-6100");
    const BankRow sporitelna = Bank(L"Česká spořitelna, a.s.", L"0800");
    checks_.Expect(picker->MoveTo(L"0800") && picker->Selected() == sporitelna,
                   "the arrow keys move to Česká spořitelna; the picker shows " +
                       Describe(picker->Selected()));
    PostClick(picker->Storno());
    checks_.Expect(WaitForPickerClosed(s_.program().Id()), "Storno closes the picker");
    if (!s_.ExpectState(kReady)) return false;
    ExpectFields(L"6100", L"", L"");
    return true;
}

bool FullRun::PickNewCode() {
    Step("the old code typed with blanks, the new code picked");
    if (!s_.Retype(codes_.oldCode, kOldCodeTyped, "old code")) return false;
    std::optional<BankPicker> picker = OpenPicker(codes_.pickNew);
    if (!picker) return false;
    // An empty field opens the picker on the row last selected, also after Storno.
    const BankRow sporitelna = Bank(L"Česká spořitelna, a.s.", L"0800");
    checks_.Expect(WaitUntil([&] { return picker->Selected() == sporitelna; }),
                   "the picker opens on the row last selected, Česká spořitelna; it shows " +
                       Describe(picker->Selected()));
    const BankRow raiffeisen = Bank(kNewBankName, L"5500");
    checks_.Expect(
        picker->MoveTo(L"5500") && picker->Selected() == raiffeisen,
        "the arrow keys move to Raiffeisenbank; the picker shows " + Describe(picker->Selected()));
    Shot(L"picker-on-5500");
    PostClick(picker->Ok());
    checks_.Expect(WaitForPickerClosed(s_.program().Id()), "OK closes the picker");
    if (!s_.ExpectState(kReady)) return false;
    checks_.Expect(WaitUntil([&] { return Text(codes_.newCode) == L"5500"; }),
                   "the new code is filled in");
    ExpectFields(kOldCodeTyped, L"5500", NewBankName(kNewBankName));
    Shot(L"page3-before-run");
    return true;
}

void FullRun::RefusedWhileHeld() {
    Step("Finish while Vazuz A3 holds NET.ACC");
    const FolderBytes before = ReadFolderBytes(checks_, folder_);
    {
        win32::UniqueFile held = HoldExclusively((folder_ / L"NET.ACC").wstring());
        if (!checks_.Expect(static_cast<bool>(held), "NET.ACC held open")) return;
        PostClick(s_.window().Next());
        s_.AnswerOk(kWarning, kVazuzRunning, Picture(L"warning-vazuz-running"));
        s_.ExpectState(kReady);
        ExpectFields(kOldCodeTyped, L"5500", NewBankName(kNewBankName));
        s_.ExpectStatus(kReadyStatus);
    }
    ExpectSameBytes(checks_, before, ReadFolderBytes(checks_, folder_),
                    "the data folder after the refused Finish");
}

bool FullRun::CallOffPreview() {
    Step(callOff_ == CallOff::StornoButton ? "the preview, left with Storno"
                                           : "the preview, left with Escape");
    FolderBytes before = ReadFolderBytes(checks_, folder_);
    // Finish's check that Vazuz A3 is closed deletes NET.ACC before the preview.
    before.erase(L"NET.ACC");
    PostClick(s_.window().Next());
    std::optional<PreviewDialog> preview = ExpectPreview(s_, folder_.wstring(), kOldCodeCompared,
                                                         kNewCode, kPreview, Picture(L"preview"));
    if (!preview) return false;
    if (callOff_ == CallOff::StornoButton) {
        PostClick(preview->CallOff());
    } else {
        checks_.Expect(PressKeyAtFocus(*preview, VK_ESCAPE), "Escape pressed in the preview");
    }
    checks_.Expect(WaitForPreviewClosed(s_.program().Id()), "the preview closes");
    if (!s_.ExpectState(kReady)) return false;
    s_.ExpectStatus(kCalledOffStatus);
    ExpectFields(kOldCodeTyped, kNewCode, NewBankName(kNewBankName));
    ExpectSameBytes(checks_, before, ReadFolderBytes(checks_, folder_),
                    "the data folder after the preview was left");
    return true;
}

bool FullRun::Finish() {
    Step("Finish again, the preview carried out with Enter");
    PostClick(s_.window().Next());
    std::optional<PreviewDialog> preview =
        ExpectPreview(s_, folder_.wstring(), kOldCodeCompared, kNewCode, kPreview, {});
    if (!preview) return false;
    const std::wstring runFolder = RunFolderOf(preview->BackupLine());
    runFolder_ = runFolder;
    checks_.Expect(PressKeyAtFocus(*preview, VK_RETURN), "Enter pressed in the preview");
    s_.AnswerOk(kInformation, SummaryText(6, 5, 4, 0, runFolder), Picture(L"information-done"));
    if (!s_.ExpectState(kDone)) return false;
    s_.ExpectStatus(kDoneStatus);
    ExpectFields(kOldCodeTyped, kNewCode, NewBankName(kNewBankName));
    Shot(L"page3-after-run");
    return true;
}

void FullRun::ExpectTables(const FolderBytes& untickedBefore) {
    Step("the tables");
    checks_.Expect(!PathExists(folder_ / L"NET.ACC"), "NET.ACC was deleted");
    ExpectTable(checks_, FirmsTable(folder_, kTicked), kTickedFirmsAfter, kTicked.firms->size());
    ExpectTable(checks_, AccountsTable(folder_, kTicked), kTickedAccountsAfter,
                kTicked.accounts->size());
    ExpectSameBytes(checks_, untickedBefore, ReadFolderBytes(checks_, folder_ / kUnticked.folder),
                    "the unticked agenda");
    ExpectTable(checks_, FirmsTable(folder_, kWithoutAccounts), kWithoutAccountsFirmsAfter,
                kWithoutAccounts.firms->size());
    checks_.Expect(!PathExists(folder_ / kWithoutAccounts.folder / L"ADUCBAN.DAT"),
                   "no ADUCBAN was made in the agenda that had none");
    ExpectTable(checks_, folder_ / L"BANKY", Banks(), Banks().size());
}

void FullRun::ExpectRunFolder(const FolderBytes& before) {
    Step("the run folder");
    if (!checks_.Expect(!runFolder_.empty(), "the preview named a run folder")) return;
    ExpectRunFolders(checks_, folder_, {runFolder_}, kOldCodeCompared, kNewCode);
    ExpectBackup(checks_, runFolder_, before, {kTicked.folder, kWithoutAccounts.folder});
    ExpectManifestState(checks_, runFolder_, kRunCompleted);
    const std::vector<std::wstring> protocol = ReadProtocol(checks_, runFolder_);
    ExpectDeletedAccounts(checks_, protocol, L"Agenda " + kPreview[0].agenda, kDeletedAccounts);
    ExpectDeletedAccounts(checks_, protocol, L"Agenda " + kPreview[1].agenda, {});
}

RestoreChoice FullRun::Choice() const {
    RestoreChoice choice{folder_, runFolder_, {}};
    for (const AgendaData* agenda : {&kTicked, &kWithoutAccounts}) {
        choice.agendas.push_back({Ext(*agenda), agenda->company, agenda->company});
    }
    return choice;
}

void FullRun::Restore(const FolderBytes& before) {
    Step("restore: a folder that is no backup");
    const FolderBytes afterRun = ReadFolderBytes(checks_, folder_);
    if (!BackToPage1(s_, Picture(L"page1-restore-button"))) return;
    // The first restore in the window that ran: its backups folder was made after the start.
    ExpectRestoreRefused(s_, folder_, Picture(L"restore"));
    ExpectSameBytes(checks_, afterRun, ReadFolderBytes(checks_, folder_),
                    "the data folder after the refused restore");

    Step("restore while Vazuz A3 holds NET.ACC, one company renamed, one AGENDA.INI gone");
    if (!checks_.Expect(WriteBytes((folder_ / L"NET.ACC").wstring(), ""), "NET.ACC written")) {
        return;
    }
    // The question names each agenda's company as the backup has it and as it is now.
    RestoreChoice renamed = Choice();
    renamed.agendas[0].now = kRenamedCompany;
    renamed.agendas[1].now = kCompanyUnknown;
    const std::filesystem::path missingIni = folder_ / kWithoutAccounts.folder / L"AGENDA.INI";
    if (!checks_.Expect(WriteAgendaIni((folder_ / kTicked.folder).wstring(), kRenamedCompany),
                        "the first agenda's company renamed") ||
        !checks_.Expect(RemoveFile(missingIni), "the third agenda's AGENDA.INI deleted")) {
        return;
    }
    const FolderBytes withMarker = ReadFolderBytes(checks_, folder_);
    {
        win32::UniqueFile held = HoldExclusively((folder_ / L"NET.ACC").wstring());
        if (!checks_.Expect(static_cast<bool>(held), "NET.ACC held open")) return;
        ExpectRestoreRefusedWhileVazuzRuns(s_, renamed, Picture(L"restore-held"));
    }
    ExpectSameBytes(checks_, withMarker, ReadFolderBytes(checks_, folder_),
                    "the data folder after the restore refused while NET.ACC was held");
    for (const AgendaData* agenda : {&kTicked, &kWithoutAccounts}) {
        if (!checks_.Expect(WriteAgendaIni((folder_ / agenda->folder).wstring(), agenda->company),
                            "the AGENDA.INI of " + Utf8(agenda->folder) + " written back")) {
            return;
        }
    }

    Step("restore: the run folder");
    const std::optional<std::filesystem::path> aside =
        RestoreFrom(s_, Choice(), Picture(L"restore"));
    if (!aside) return;
    for (const AgendaData* agenda : {&kTicked, &kWithoutAccounts}) {
        const std::string name = Utf8(agenda->folder);
        ExpectSameBytes(checks_, Within(before, agenda->folder),
                        ReadFolderBytes(checks_, folder_ / agenda->folder),
                        name + " restored against before the run");
        ExpectSameBytes(checks_, TableFiles(Within(afterRun, agenda->folder)),
                        ReadFolderBytes(checks_, *aside / agenda->folder),
                        name + "'s tables of the run moved aside");
    }
}

void FullRun::RunWithoutBackup(const FolderBytes& untickedBefore) {
    if (!ToPage3()) return;
    Step("the backup box unticked");
    const std::wstring backUp = kBackUpCaption;
    const HWND box = First(s_.window().At(Area::Page3, L"Button", 8, 95, &backUp));
    if (!checks_.Expect(box != nullptr, "the check box " + Utf8(backUp))) return;
    PostClick(box);
    checks_.Expect(WaitUntil([&] { return SendMessageW(box, BM_GETCHECK, 0, 0) == BST_UNCHECKED; }),
                   "the check box " + Utf8(backUp) + " unticked");

    Step("Finish without a backup, the preview carried out with Enter");
    checks_.Expect(WriteBytes((folder_ / L"NET.ACC").wstring(), ""), "NET.ACC written");
    PostClick(s_.window().Next());
    std::optional<PreviewDialog> preview =
        ExpectPreview(s_, folder_.wstring(), kOldCodeCompared, kNewCode, kPreview,
                      Picture(L"preview-without-backup"), kStateTimeoutMs, Backup::Skipped);
    if (!preview) return;
    const std::wstring runFolder = RunFolderOf(preview->BackupLine(), Backup::Skipped);
    checks_.Expect(PressKeyAtFocus(*preview, VK_RETURN), "Enter pressed in the preview");
    const std::optional<MessageBoxView> closing =
        s_.ExpectMessageBox(kInformation, SummaryText(6, 5, 4, 0, runFolder, Backup::Skipped),
                            {L"OK"}, Picture(L"information-done-without-backup"));
    if (!closing) return;
    const std::wstring said = closing->Message();
    checks_.Expect(
        said.find(L"Záloha") == std::wstring::npos && said.find(L"zálohy") == std::wstring::npos,
        "the closing box of a run without a backup speaks of none: \"" + Utf8(said) + "\"");
    checks_.Expect(ClickButton(*closing, L"OK"), "an OK button to click");
    s_.ExpectBoxClosed();
    if (!s_.ExpectState(kDone)) return;
    s_.ExpectNoMessageBox("after the run without a backup");

    ExpectTables(untickedBefore);
    Step("the run folder of the run without a backup");
    if (!checks_.Expect(!runFolder.empty(), "the preview named a run folder")) return;
    ExpectRunFolders(checks_, folder_, {runFolder_, runFolder}, kOldCodeCompared, kNewCode);
    const std::filesystem::path made = runFolder;
    for (const AgendaData* agenda : {&kTicked, &kWithoutAccounts}) {
        checks_.Expect(!PathExists(made / agenda->folder),
                       "no backup of " + Utf8(agenda->folder) + " in the run folder");
    }
    const std::vector<std::wstring> protocol = ReadProtocol(checks_, made);
    ExpectDeletedAccounts(checks_, protocol, L"Agenda " + kPreview[0].agenda, kDeletedAccounts);
}

}  // namespace

void RunFullMerge(Checks& checks, const std::wstring& exe, Screenshots& shots,
                  const std::string& name, const std::wstring& dataFolder, DeliveredTexts texts,
                  CallOff callOff, AfterRun afterRun) {
    checks.Step(name + ": data folder");
    const std::filesystem::path folder = dataFolder;
    if (!MakePassFolder(checks, folder, {kTicked, kUnticked, kWithoutAccounts})) return;
    const FolderBytes before = ReadFolderBytes(checks, folder);
    const FolderBytes untickedBefore = ReadFolderBytes(checks, folder / kUnticked.folder);
    if (!checks.Expect(WriteBytes((folder / L"NET.ACC").wstring(), ""), "NET.ACC written")) {
        return;
    }
    // The restore after the run finds a backups folder that the run made.
    checks.Expect(!PathExists(folder / kBackupsFolder),
                  "no \"" + Utf8(kBackupsFolder) + "\" folder when the wizard starts");
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& session = wizard->session();
    FullRun run(session, dataFolder, name, texts, callOff);
    if (!run.ToPage3() || !run.PickerOnOldCode() || !run.PickNewCode()) {
        session.Shot(PictureName(name, L"stopped"));
        return;
    }
    run.RefusedWhileHeld();
    if (!run.CallOffPreview() || !run.Finish()) {
        session.Shot(PictureName(name, L"stopped"));
        return;
    }
    // The wizard has closed every table it ran on: they are read while it stays open.
    run.ExpectTables(untickedBefore);
    run.ExpectRunFolder(before);
    if (afterRun != AfterRun::Quit) run.Restore(before);
    if (afterRun == AfterRun::RestoreThenRunWithoutBackup) run.RunWithoutBackup(untickedBefore);
    session.Quit();
}

}  // namespace e2e
