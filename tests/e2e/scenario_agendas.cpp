// Page 2 on the data folder that Vazuz A3's configuration names: its agendas by their Czech
// company names, all ticked; both warnings of Next; the list following the folder as it is
// typed.
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "tests/e2e/check_list.h"
#include "tests/e2e/check_list_input.h"
#include "tests/e2e/data_folder.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/scenarios.h"
#include "tests/e2e/wait.h"
#include "win32/owners.h"

namespace e2e {

namespace {

// The folder that gets setup.ini and dizo3.ini. setup.ini's LocalPath names the same folder with a
// trailing backslash.
constexpr wchar_t kCommonFiles[] = L"C:\\Program Files\\REZAZO SOFTWARE\\Common Files";
constexpr char kSetupIni[] =
    "[InstParams]\r\nLocalPath=C:\\Program Files\\REZAZO SOFTWARE\\Common Files\\\r\n";
// Without a trailing backslash: the wizard adds it.
constexpr char kDizo3Ini[] = "[Directory]\r\nDataRoot=C:\\agendy\\DATA\r\n";

constexpr wchar_t kFolders[] = L"C:\\agendy";
constexpr wchar_t kConfiguredFolder[] = L"C:\\agendy\\DATA";
// What the folder field must read after Next on page 1 finds the configured folder.
constexpr wchar_t kConfiguredField[] = L"C:\\agendy\\DATA\\";
constexpr wchar_t kOtherFolder[] = L"C:\\agendy\\STAVBA";
constexpr wchar_t kEmptyFolder[] = L"C:\\agendy\\PRAZDNA";

// Message texts that AnswerOk compares against the warnings of Next on page 2.
constexpr wchar_t kNoneTicked[] = L"Chcete-li pokračovat, musíte aktivovat alespoň jednu agendu.";
constexpr wchar_t kNoneFound[] =
    L"Nebyla nalezena žádná agenda, nelze pokračovat. Zkontrolujte umístění složky DATA.";

struct Agenda {
    const wchar_t* folder;
    // Null for an agenda without AGENDA.INI, which the list names "???".
    const wchar_t* company;

    std::wstring Line() const { return company ? company : L"???"; }
};

constexpr Agenda kConfigured[] = {
    {L"Agenda.001", L"Účetní kancelář Říha s.r.o."},
    {L"Agenda.002", L"Žluťoučký kůň, a.s."},
    {L"Agenda.003", L"Čistírna Ďáblice"},
    {L"Agenda.004", nullptr},
};
// Has the same folder name as kConfigured[0] but another company, so only a list that was read
// from kOtherFolder shows this line.
constexpr Agenda kOther{L"Agenda.001", L"Stavební firma Kolář"};

// Vazuz A3's setup.ini and dizo3.ini, present only while this scenario runs: the other
// scenarios start with an empty folder field and must find no default behind it.
class Configuration {
  public:
    // Records only the folders that did not exist yet, parent before child, so the destructor
    // removes no folder it did not make. An error from create_directories is not checked here: it
    // shows up as a failed write, leaving Written false.
    explicit Configuration(Checks& checks) : checks_(checks) {
        const std::filesystem::path common = kCommonFiles;
        for (const std::filesystem::path& folder : {common.parent_path(), common}) {
            if (!std::filesystem::exists(folder)) made_.push_back(folder);
        }
        std::error_code error;
        std::filesystem::create_directories(common, error);
        written_ = WriteBytes(SetupIni(), kSetupIni) && WriteBytes(Dizo3Ini(), kDizo3Ini);
    }
    ~Configuration() {
        std::error_code error;
        for (const std::wstring& file : {SetupIni(), Dizo3Ini()}) {
            // Passes when the file was removed or was never there, for instance when writing it
            // failed.
            checks_.Expect(std::filesystem::remove(file, error) || !std::filesystem::exists(file),
                           Utf8(file) + " removed");
        }
        for (auto folder = made_.rbegin(); folder != made_.rend(); ++folder) {
            // Goes child before parent. remove deletes only empty folders, so a folder that gained
            // other files stays, and errors are ignored.
            std::filesystem::remove(*folder, error);
        }
    }
    // A copy would remove the same files a second time when destroyed.
    Configuration(const Configuration&) = delete;
    Configuration& operator=(const Configuration&) = delete;

    bool Written() const { return written_; }

  private:
    static std::wstring SetupIni() { return std::wstring(kCommonFiles) + L"\\setup.ini"; }
    static std::wstring Dizo3Ini() { return std::wstring(kCommonFiles) + L"\\dizo3.ini"; }

    Checks& checks_;
    std::vector<std::filesystem::path> made_;
    bool written_ = false;
};

// create_directory gives false when the folder already exists, so a repeated folder name fails
// MakeFolders. AGENDA.INI is written only when a company is given.
bool AddAgenda(const std::wstring& folder, const Agenda& agenda) {
    const std::wstring path = folder + L"\\" + agenda.folder;
    std::error_code error;
    return std::filesystem::create_directory(path, error) &&
           (!agenda.company || WriteAgendaIni(path, agenda.company));
}

// The configured folder with its agendas and a file named like one, another folder with one
// agenda, and a folder with none.
bool MakeFolders() {
    std::error_code error;
    // Clears what an earlier run left. Its error is ignored because create_directory below reports
    // any real failure.
    std::filesystem::remove_all(kFolders, error);
    // The && chain stops at the first failure. Agenda.TXT matches the agenda pattern but is a
    // file, so it must stay out of the list.
    bool made = std::filesystem::create_directory(kFolders, error) &&
                MakeDataFolder(kOtherFolder, kOther.folder, kOther.company) &&
                MakeDataFolder(kConfiguredFolder, kConfigured[0].folder, kConfigured[0].company) &&
                WriteBytes(std::wstring(kConfiguredFolder) + L"\\Agenda.TXT", "not an agenda\r\n");
    // The first configured agenda was already made by MakeDataFolder above.
    for (const Agenda& agenda : std::span(kConfigured).subspan(1)) {
        made = made && AddAgenda(kConfiguredFolder, agenda);
    }
    return made && std::filesystem::create_directory(kEmptyFolder, error);
}

// The lines the configured folder should give, in the order in which the directory search
// returns its agenda folders: the order the wizard keeps.
std::vector<std::wstring> ConfiguredLines() {
    // Stays empty when the search finds nothing; AgendasScenario then stops on its count check.
    std::vector<std::wstring> lines;
    WIN32_FIND_DATAW entry{};
    const win32::UniqueFind find(
        FindFirstFileW((std::wstring(kConfiguredFolder) + L"\\Agenda.*").c_str(), &entry));
    if (!find) return lines;
    do {
        // Drops Agenda.TXT and any other non-folder the pattern matches.
        if ((entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) continue;
        for (const Agenda& agenda : kConfigured) {
            // Exact, case-sensitive comparison: a folder whose name the search returns in another
            // case adds no line, and the count check catches it.
            if (std::wstring(entry.cFileName) == agenda.folder) lines.push_back(agenda.Line());
        }
    } while (FindNextFileW(find.get(), &entry));
    return lines;
}

// Drives page 2 through Configured, NoneTicked, OtherFolder and NoneFound, in that order. Each
// step relies on the state the previous one left, and each returns false when the wizard is not on
// the expected page.
class AgendaPage {
  public:
    explicit AgendaPage(Session& session)
        : s_(session),
          checks_(session.checks()),
          list_(session.AgendaList()),
          process_(session.program().Handle()) {}

    bool Configured(const std::vector<std::wstring>& lines);
    bool NoneTicked(const std::vector<std::wstring>& lines);
    bool OtherFolder();
    bool NoneFound();

  private:
    // Reads the list afresh on each call. A line beyond the list's end, or one whose tick state
    // cannot be read, counts as not ticked.
    bool Ticked(int line) const {
        std::vector<ListLine> read = ReadList(list_, process_);
        return line < static_cast<int>(read.size()) && read[line].ticked.value_or(false);
    }
    bool ExpectUnticked(int line, const std::string& how) {
        // Waits because the click or key reaches the other process and the box changes only later.
        return checks_.Expect(WaitUntil([&] { return !Ticked(line); }),
                              "line " + std::to_string(line + 1) + " unticked by " + how);
    }
    // The list shows exactly these lines, each ticked or not.
    void ExpectLines(const std::vector<std::wstring>& texts, bool ticked, const std::string& what);

    Session& s_;
    Checks& checks_;
    const HWND list_;
    const HANDLE process_;
};

void AgendaPage::ExpectLines(const std::vector<std::wstring>& texts, bool ticked,
                             const std::string& what) {
    const long wanted = static_cast<long>(texts.size());
    // The wait's result is not used; a wrong count is reported by the check below, which then
    // skips the per-line checks.
    WaitUntil([&] { return ListCount(list_) == wanted; });
    const std::vector<ListLine> lines = ReadList(list_, process_);
    if (!checks_.ExpectEqual(static_cast<long>(lines.size()), wanted, what + ": lines")) return;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = what + ": line " + std::to_string(i + 1);
        checks_.ExpectEqual(lines[i].text, texts[i], line);
        // The fallback !ticked makes an unreadable tick state fail, whichever state is wanted.
        checks_.ExpectEqual(lines[i].ticked.value_or(!ticked), ticked,
                            line + (ticked ? " ticked" : " unticked"));
    }
}

bool AgendaPage::Configured(const std::vector<std::wstring>& lines) {
    checks_.Step("agendas: page 1 with an empty folder field");
    if (!s_.ExpectState(kWelcome)) return false;
    checks_.ExpectEqual(Text(s_.FolderField()), L"", "folder field");

    checks_.Step("agendas: Next finds the configured data folder");
    PostClick(s_.window().Next());
    if (!s_.ExpectState(kChoosing)) return false;
    s_.ExpectNoMessageBox("after Next on page 1");
    checks_.ExpectEqual(Text(s_.FolderField()), kConfiguredField, "folder field");
    ExpectLines(lines, true, "the configured folder");
    s_.Shot(L"agendas-page2");
    return true;
}

bool AgendaPage::NoneTicked(const std::vector<std::wstring>& lines) {
    checks_.Step("agendas: every line unticked, then Next");
    for (int line : {0, 1}) {
        if (!checks_.Expect(ClickBox(list_, process_, line), "a box to click") ||
            !ExpectUnticked(line, "a click on its box")) {
            return false;
        }
    }
    if (!checks_.Expect(ClickLine(list_, process_, 2), "a line to click") ||
        !checks_.Expect(WaitUntil([&] { return SelectedLine(list_) == 2; }),
                        "line 3 selected by a click on its text")) {
        return false;
    }
    PressKey(list_, VK_SPACE);
    if (!ExpectUnticked(2, "the space bar")) return false;
    PressKey(list_, VK_DOWN);
    PressKey(list_, VK_SPACE);
    if (!ExpectUnticked(3, "the down arrow and the space bar")) return false;
    PostClick(s_.window().Next());
    s_.AnswerOk(kWarning, kNoneTicked, L"agendas-warning-none-ticked");
    if (!s_.ExpectState(kChoosing)) return false;
    // After the warning the wizard stays on page 2, and every line must still be unticked.
    ExpectLines(lines, false, "after the warning");
    return true;
}

bool AgendaPage::OtherFolder() {
    checks_.Step("agendas: another folder typed");
    if (!s_.Retype(s_.FolderField(), kOtherFolder, "folder field")) return false;
    // Retyping the folder replaces the list with the other folder's single agenda, ticked again.
    ExpectLines({kOther.Line()}, true, "the other folder");
    s_.Shot(L"agendas-other-folder");
    return true;
}

bool AgendaPage::NoneFound() {
    checks_.Step("agendas: a folder without agendas typed, then Next");
    if (!s_.Retype(s_.FolderField(), kEmptyFolder, "folder field")) return false;
    // An empty list is expected, so this waits for the count to drop to 0.
    ExpectLines({}, true, "the folder without agendas");
    PostClick(s_.window().Next());
    s_.AnswerOk(kWarning, kNoneFound, L"agendas-warning-none-found");
    if (!s_.ExpectState(kChoosing)) return false;
    checks_.ExpectEqual(ListCount(list_), 0, "agenda lines after the warning");
    return true;
}

}  // namespace

void AgendasScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("agendas: start");
    // Lives until the scenario returns. It is declared before the wizard, so it is destroyed after
    // the wizard, and the ini files are removed on every return path.
    Configuration configuration(checks);
    if (!checks.Expect(configuration.Written(), "setup.ini and dizo3.ini are written") ||
        !checks.Expect(MakeFolders(), "the data folders under " + Utf8(kFolders) + " are made")) {
        return;
    }
    // The expected order comes from the directory search at run time, not from kConfigured's
    // order.
    const std::vector<std::wstring> lines = ConfiguredLines();
    if (!checks.ExpectEqual(static_cast<long>(lines.size()),
                            static_cast<long>(std::size(kConfigured)),
                            "agenda folders found by the directory search")) {
        return;
    }
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();
    AgendaPage page(s);
    // The first failing step stops the rest and takes a screenshot.
    if (!page.Configured(lines) || !page.NoneTicked(lines) || !page.OtherFolder() ||
        !page.NoneFound()) {
        s.Shot(L"agendas-stopped");
        return;
    }
    s.Quit();
}

}  // namespace e2e
