#include "tests/e2e/restore.h"

#include <optional>

#include "tests/e2e/folder_browser.h"
#include "tests/e2e/input.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

constexpr wchar_t kRestoreButton[] = L"Obnovit ze zálohy…";
constexpr wchar_t kNoBackup[] =
    L"Vybraná složka není platná záloha záměny kódů: chybí soubor zaloha.ini.";
constexpr wchar_t kVazuzRunning[] =
    L"Před spuštěním hromadné operace je nutné ukončit na všech stanicích (včetně tohoto "
    L"počítače) program Vazuz A3.";
constexpr wchar_t kRestored[] =
    L"Tabulky byly obnoveny ze zálohy. Doporučujeme v programu Vazuz A3 provést reindexaci "
    L"obnovených agend.";
// A run folder's name begins with the date and time of its run, "yyyy-mm-dd hh.mm.ss".
constexpr size_t kDateTimeLength = 19;

std::wstring Question(const std::vector<std::wstring>& agendas, const std::wstring& dateTime) {
    std::wstring listed;
    for (const std::wstring& agenda : agendas) listed += (listed.empty() ? L"" : L", ") + agenda;
    return L"Tabulky adresáře firem a bankovních účtů agend " + listed +
           L" budou nahrazeny stavem ze zálohy z " + dateTime +
           L". Změny provedené v nich od té doby budou ztraceny. Chcete pokračovat?";
}

std::optional<FolderBrowser> OpenBrowser(Session& s) {
    Checks& checks = s.checks();
    const std::wstring caption = kRestoreButton;
    const HWND button = First(s.window().At(Area::Page1, L"Button", 8, 184, &caption));
    if (!checks.Expect(button != nullptr && Enabled(button),
                       "the button \"" + Utf8(caption) + "\" at (8,184) of page 1, enabled")) {
        return std::nullopt;
    }
    PostClick(button);
    std::optional<FolderBrowser> browser =
        FolderBrowser::WaitFor(s.program().Id(), s.program().Handle());
    if (!checks.Expect(browser.has_value(), "the folder-browse dialog comes up")) {
        return browser;
    }
    checks.Expect(WaitUntil([&] { return browser->SelectedName() == kBackupsFolder; }),
                  "the browse dialog opens at \"" + Utf8(kBackupsFolder) + "\"; it shows \"" +
                      Utf8(browser->SelectedName()) + "\"");
    return browser;
}

// OK, once the folder selected lets it be pressed.
bool Take(Session& s, const FolderBrowser& browser) {
    Checks& checks = s.checks();
    if (!checks.Expect(WaitUntil([&] { return Enabled(browser.Ok()); }),
                       "the browse dialog's OK enabled")) {
        return false;
    }
    PostClick(browser.Ok());
    return checks.Expect(browser.WaitForClosed(), "the browse dialog closes");
}

}  // namespace

bool BackToPage1(Session& s, const std::wstring& shotName) {
    for (int page = s.window().ShownPage(); page > 1; --page) {
        PostClick(s.window().Previous());
        if (!s.checks().Expect(WaitUntil([&] { return s.window().ShownPage() == page - 1; }),
                               "\"< Předchozí\" goes back to page " + std::to_string(page - 1))) {
            return false;
        }
    }
    if (!s.ExpectState(kWelcome)) return false;
    s.Shot(shotName);
    return true;
}

void ExpectRestoreRefused(Session& s, const std::wstring& shotPrefix) {
    const std::optional<FolderBrowser> browser = OpenBrowser(s);
    if (!browser || !Take(s, *browser)) return;
    s.AnswerOk(kWarning, kNoBackup, shotPrefix + L"-warning-no-backup");
    s.ExpectState(kWelcome);
}

namespace {

// The run folder chosen in the browse dialog and the question answered with "&Ano".
bool ChooseAndConfirm(Session& s, const std::filesystem::path& runFolder,
                      const std::vector<std::wstring>& agendas, const std::wstring& shotPrefix) {
    Checks& checks = s.checks();
    const std::optional<FolderBrowser> browser = OpenBrowser(s);
    if (!browser) return false;
    const std::wstring name = runFolder.parent_path().filename().wstring();
    if (!checks.Expect(browser->SelectSubfolder(name) &&
                           WaitUntil([&] { return browser->SelectedName() == name; }),
                       "the run folder \"" + Utf8(name) + "\" selected in the browse dialog")) {
        return false;
    }
    s.Shot(shotPrefix + L"-browse");
    if (!Take(s, *browser)) return false;

    std::optional<MessageBoxView> question =
        s.ExpectMessageBox(kWarning, Question(agendas, name.substr(0, kDateTimeLength)),
                           {L"&Ano", L"&Ne"}, shotPrefix + L"-question");
    if (!question || !checks.Expect(ClickButton(*question, L"&Ano"), "\"&Ano\" to click")) {
        return false;
    }
    const HWND asked = question->hwnd;
    return checks.Expect(WaitUntil([&] { return !IsWindow(asked); }), "the question closes");
}

}  // namespace

bool RestoreFrom(Session& s, const std::filesystem::path& runFolder,
                 const std::vector<std::wstring>& agendas, const std::wstring& shotPrefix) {
    if (!ChooseAndConfirm(s, runFolder, agendas, shotPrefix)) return false;
    s.AnswerOk(kInformation, kRestored, shotPrefix + L"-done");
    return s.ExpectState(kWelcome);
}

void ExpectRestoreRefusedWhileVazuzRuns(Session& s, const std::filesystem::path& runFolder,
                                        const std::vector<std::wstring>& agendas,
                                        const std::wstring& shotPrefix) {
    if (!ChooseAndConfirm(s, runFolder, agendas, shotPrefix)) return;
    s.AnswerOk(kWarning, kVazuzRunning, shotPrefix + L"-warning-vazuz-running");
    s.ExpectState(kWelcome);
}

}  // namespace e2e
