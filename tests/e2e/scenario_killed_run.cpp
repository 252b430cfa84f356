// A run over the 200,000-firm agenda killed in the middle of its pass, as a power cut or the task
// manager ends it: the backup made before the pass is whole and the manifest still says the run
// is under way. A wizard started anew restores the backup from page 1, and the tables are again
// byte for byte those from before the run.
#include <filesystem>

#include "tests/e2e/big_agenda.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/restore.h"
#include "tests/e2e/run_folder_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/wait.h"

namespace e2e {

namespace {

// Runs the pass and kills the wizard once its bar is midway; the run folder, or nothing after a
// failed check.
std::optional<std::filesystem::path> KillMidPass(Checks& checks, const std::wstring& exe,
                                                 Screenshots& shots, const Sample& sample) {
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return std::nullopt;
    Session& s = wizard->session();
    if (!ToPage3WithCodes(s, sample)) return std::nullopt;

    checks.Step("killed run: Finish, the preview carried out");
    PostClick(s.window().Next());
    const std::optional<PreviewDialog> preview =
        WaitForPreview(s.program().Id(), s.program().Handle(), kWalkTimeoutMs);
    if (!checks.Expect(preview.has_value(), "the preview comes up")) return std::nullopt;
    const std::wstring runFolder = RunFolderOf(preview->BackupLine());
    if (!checks.Expect(!runFolder.empty(), "the preview names a run folder") ||
        !checks.Expect(PressKeyAtFocus(*preview, VK_RETURN), "Enter pressed in the preview")) {
        return std::nullopt;
    }

    checks.Step("killed run: the wizard killed mid-pass");
    HWND bar = s.ProgressBar();
    if (!checks.Expect(WaitUntil([&] { return BarMidway(bar); }, kWalkTimeoutMs),
                       "the pass's bar gets midway")) {
        return std::nullopt;
    }
    checks.Expect(TerminateProcess(s.program().Handle(), 1) != FALSE, "TerminateProcess");
    checks.Expect(s.program().WaitForExit(kStateTimeoutMs), "the wizard is gone");
    return std::filesystem::path(runFolder);
}

}  // namespace

bool KilledRunRestored(Checks& checks, const std::wstring& exe, Screenshots& shots,
                       const Sample& sample) {
    checks.Step("killed run: the tables before");
    const std::filesystem::path folder = kBigFolder;
    const FolderBytes before = ReadFolderBytes(checks, folder / kBigAgendaFolder);
    const std::optional<std::filesystem::path> runFolder = KillMidPass(checks, exe, shots, sample);
    if (!runFolder) return false;

    checks.Step("killed run: what the killed run left");
    checks.Expect(
        TableFiles(ReadFolderBytes(checks, folder / kBigAgendaFolder)) != TableFiles(before),
        "the pass had written to the tables when it was killed");
    ExpectSameBytes(checks, TableFiles(before), ReadFolderBytes(checks, *runFolder / L"Agenda.001"),
                    "the backup against the tables before the run");
    ExpectManifestState(checks, *runFolder, kRunUnderWay);

    checks.Step("killed run: the wizard started anew, the backup restored");
    {
        std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
        if (!wizard || !wizard->session().FoundControls()) return false;
        Session& s = wizard->session();
        if (!s.OpenFolder(kBigFolder, 1)) return false;
        const RestoreChoice choice{
            kBigFolder, *runFolder, {{L"001", sample.company, sample.company}}};
        if (!BackToPage1(s, L"killed-run-page1") ||
            !RestoreFrom(s, choice, L"killed-run-restore")) {
            return false;
        }
        s.Quit();
    }
    const FolderBytes after = ReadFolderBytes(checks, folder / kBigAgendaFolder);
    ExpectSameBytes(checks, before, after, "the agenda restored against before the run");
    return after == before;
}

}  // namespace e2e
