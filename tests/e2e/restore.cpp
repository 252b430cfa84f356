#include "tests/e2e/restore.h"

#include <optional>

#include "tests/e2e/folder_browser.h"
#include "tests/e2e/input.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

constexpr wchar_t kRestoreButton[] = L"Obnovit ze zálohy…";
constexpr wchar_t kNoBackup[] =
    L"Vybraná složka není platná záloha záměny kódů: chybí soubor zaloha.ini.";
// The closing box: the data folder, then the folder the present tables were moved into.
constexpr wchar_t kRestoredInto[] = L"Tabulky byly obnoveny ze zálohy do složky dat ";
constexpr wchar_t kMovedAsideInto[] = L".\rPředchozí stav tabulek je ve složce ";
constexpr wchar_t kReindex[] =
    L"\rDoporučujeme v programu Vazuz A3 provést reindexaci obnovených agend.";
// Far beyond what restoring the big agenda takes under Wine (seconds).
constexpr DWORD kRestoreTimeoutMs = 120000;

// The folder's path as the wizard writes a folder: ending with "\".
std::wstring FolderText(const std::filesystem::path& folder) {
    std::wstring text = folder.wstring();
    if (text.empty() || text.back() != L'\\') text += L'\\';
    return text;
}

// The folder's path without a "\" at its end, so that filename() names it.
std::filesystem::path Bare(const std::filesystem::path& folder) {
    return folder.has_filename() ? folder : folder.parent_path();
}

std::wstring Question(const RestoreChoice& choice) {
    std::wstring text = L"Tabulky adresáře firem a bankovních účtů ve složce dat " +
                        FolderText(choice.dataFolder) + L" budou nahrazeny stavem ze zálohy z " +
                        DateTimeOf(Bare(choice.backupFolder).filename().wstring()) + L":";
    for (const RestoredAgenda& agenda : choice.agendas) {
        text += L"\rAgenda " + agenda.ext + L": v záloze „" + agenda.inBackup + L"“, nyní „" +
                agenda.now + L"“";
    }
    return text + L"\rZměny provedené v nich od té doby budou ztraceny. Chcete pokračovat?";
}

std::wstring Restored(const std::filesystem::path& dataFolder,
                      const std::filesystem::path& asideFolder) {
    std::wstring text = kRestoredInto;
    text += FolderText(dataFolder);
    text += kMovedAsideInto;
    text += FolderText(asideFolder);
    text += kReindex;
    return text;
}

std::optional<FolderBrowser> OpenBrowser(Session& s, const std::filesystem::path& dataFolder) {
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
    const std::wstring dataName = Bare(dataFolder).filename().wstring();
    checks.Expect(WaitUntil([&] {
                      return browser->SelectedName() == kBackupsFolder &&
                             browser->SelectedParentName() == dataName;
                  }),
                  "the browse dialog opens with \"" + Utf8(kBackupsFolder) + "\" in \"" +
                      Utf8(dataName) + "\" selected; it shows \"" + Utf8(browser->SelectedName()) +
                      "\" in \"" + Utf8(browser->SelectedParentName()) + "\"");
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

void ExpectRestoreRefused(Session& s, const std::filesystem::path& dataFolder,
                          const std::wstring& shotPrefix) {
    const std::optional<FolderBrowser> browser = OpenBrowser(s, dataFolder);
    if (!browser || !Take(s, *browser)) return;
    s.AnswerOk(kWarning, kNoBackup, shotPrefix + L"-warning-no-backup");
    s.ExpectState(kWelcome);
}

bool StartRestore(Session& s, const RestoreChoice& choice, const std::wstring& shotPrefix) {
    Checks& checks = s.checks();
    const std::optional<FolderBrowser> browser = OpenBrowser(s, choice.dataFolder);
    if (!browser) return false;
    // From the backups folder down, folder by folder, as a person opens the tree's branches.
    const std::filesystem::path below =
        Bare(choice.backupFolder).lexically_relative(choice.dataFolder / kBackupsFolder);
    std::wstring name;
    for (const std::filesystem::path& part : below) {
        name = part.wstring();
        if (!checks.Expect(browser->SelectSubfolder(name) &&
                               WaitUntil([&] { return browser->SelectedName() == name; }),
                           "the folder \"" + Utf8(name) + "\" selected in the browse dialog")) {
            return false;
        }
    }
    if (!checks.Expect(!name.empty(), "the backup lies in the backups folder: " +
                                          Utf8(choice.backupFolder.wstring()))) {
        return false;
    }
    s.Shot(shotPrefix + L"-browse");
    if (!Take(s, *browser)) return false;

    std::optional<MessageBoxView> question = s.ExpectMessageBox(
        kWarning, Question(choice), {L"&Ano", L"&Ne"}, shotPrefix + L"-question");
    if (!question || !checks.Expect(ClickButton(*question, L"&Ano"), "\"&Ano\" to click")) {
        return false;
    }
    const HWND asked = question->hwnd;
    return checks.Expect(WaitUntil([&] { return !IsWindow(asked); }), "the question closes");
}

std::optional<std::filesystem::path> RestoreFrom(Session& s, const RestoreChoice& choice,
                                                 const std::wstring& shotPrefix) {
    Checks& checks = s.checks();
    const std::vector<std::wstring> earlier = AsideFolders(choice.backupFolder);
    if (!StartRestore(s, choice, shotPrefix)) return std::nullopt;
    // The closing box comes once the tables are back; the folder it names is made by then.
    if (!checks.Expect(WaitUntil([&] { return FindMessageBox(s.program().Id()).has_value(); },
                                 kRestoreTimeoutMs),
                       "the restore ends with a message box")) {
        return std::nullopt;
    }
    const std::optional<std::filesystem::path> aside =
        ExpectAsideFolder(checks, choice.backupFolder, earlier);
    s.AnswerOk(kInformation, Restored(choice.dataFolder, aside.value_or(L"?")),
               shotPrefix + L"-done");
    for (const RestoredAgenda& agenda : choice.agendas) {
        ExpectNoTemporaryFiles(checks, choice.dataFolder / (L"AGENDA." + agenda.ext));
    }
    if (!s.ExpectState(kWelcome)) return std::nullopt;
    return aside;
}

void ExpectRestoreRefusedWhileVazuzRuns(Session& s, const RestoreChoice& choice,
                                        const std::wstring& shotPrefix) {
    if (!StartRestore(s, choice, shotPrefix)) return;
    s.AnswerOk(kWarning, kVazuzRunning, shotPrefix + L"-warning-vazuz-running");
    s.ExpectState(kWelcome);
}

}  // namespace e2e
