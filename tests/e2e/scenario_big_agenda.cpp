// One agenda of 200,000 firms as the sample data generator makes it. While the preview and the
// pass walk it, the bar on page 3 moves and the window answers within a second whenever it is
// asked; during the pass the wizard's controls stay disabled and a close request is refused. The
// preview's counts, the closing box and the tables agree. Then the run's backup is restored
// through a restore killed part-way (scenario_killed_restore.cpp).
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <system_error>

#include "tests/e2e/agenda_counts.h"
#include "tests/e2e/big_agenda.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/message_box.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"

namespace e2e {

namespace {

// The wizard's window asked, again and again while a walk runs, to answer an empty message.
class Answers {
  public:
    explicit Answers(HWND main) : main_(main) {}

    void Ask() {
        const ULONGLONG start = GetTickCount64();
        DWORD_PTR result = 0;
        if (!SendMessageTimeoutW(main_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerWithinMs,
                                 &result)) {
            ++unanswered_;
        }
        slowest_ = std::max(slowest_, GetTickCount64() - start);
        ++asked_;
    }

    void Expect(Checks& checks, const std::string& during) const {
        checks.Expect(asked_ > 0 && unanswered_ == 0,
                      "the window answers WM_NULL within " + std::to_string(kAnswerWithinMs) +
                          " ms during " + during + ": " + std::to_string(unanswered_) + " of " +
                          std::to_string(asked_) + " unanswered, the slowest answer took " +
                          std::to_string(slowest_) + " ms");
    }

  private:
    HWND main_;
    long asked_ = 0;
    long unanswered_ = 0;
    ULONGLONG slowest_ = 0;
};

// Waits for the bar to move twice more. A picture taken of a busy program shows what it painted
// the last time it was back in its loop, which may be a while ago; after two moves it shows a
// position from after now.
bool BarMovesOn(HWND bar) {
    for (int move = 0; move < 2; ++move) {
        const long from = BarPosition(bar);
        if (!WaitUntil([&] { return BarPosition(bar) != from; })) return false;
    }
    return true;
}

struct Walk {
    bool ended = false;
    bool sawMidway = false;
    unsigned long seconds = 0;
};

// Watches a walk until `ended` holds: at each turn the window is asked for an empty message and
// the bar is read; `midway` is called once, the first time the bar is well on its way.
Walk WatchWalk(Answers& answers, HWND bar, const std::function<bool()>& ended,
               const std::function<void()>& midway) {
    Walk walk;
    const ULONGLONG start = GetTickCount64();
    walk.ended = WaitUntil(
        [&] {
            answers.Ask();
            if (!walk.sawMidway && BarMidway(bar)) {
                walk.sawMidway = true;
                midway();
            }
            return ended();
        },
        kWalkTimeoutMs);
    walk.seconds = static_cast<unsigned long>((GetTickCount64() - start) / 1000);
    return walk;
}

bool AllDisabled(const Session& s) {
    for (HWND button : {s.window().Next(), s.window().Previous(), s.window().Quit()}) {
        if (Enabled(button)) return false;
    }
    return s.codes().AllDisabled();
}

}  // namespace

void BigAgendaScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("big agenda: one agenda of " + std::to_string(kFirms) + " firms");
    std::optional<Sample> sample = MakeSample(checks);
    if (!sample) return;
    // The run goes on over the restored sample; a failed restore leaves a new one made.
    if (!KilledRunRestored(checks, exe, shots, *sample)) {
        checks.Step("big agenda: the sample made anew");
        sample = MakeSample(checks);
        if (!sample) return;
    }
    const FolderBytes beforeRun =
        ReadFolderBytes(checks, std::filesystem::path(kBigFolder) / kBigAgendaFolder);
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();
    const DWORD id = s.program().Id();

    checks.Step("big agenda: page 3");
    const std::optional<std::wstring> agenda = ToPage3WithCodes(s, *sample);
    if (!agenda) {
        s.Shot(L"big-agenda-stopped");
        return;
    }

    checks.Step("big agenda: Finish, the preview walk");
    const std::wstring previewStatus =
        L"Zjišťuji rozsah změn v agendě " + *agenda + L" prosím čekejte...";
    std::wstring statusMidway;
    Answers previewAnswers(s.window().Main());
    PostClick(s.window().Next());
    const Walk preview = WatchWalk(
        previewAnswers, s.ProgressBar(), [&] { return FindTopLevel(id, kPreviewTitle) != nullptr; },
        [&] { statusMidway = Text(s.StatusLine()); });
    std::printf("   the preview walk took about %lu s\n", preview.seconds);
    if (!checks.Expect(preview.ended, "the preview comes up")) {
        s.Shot(L"big-agenda-stopped");
        return;
    }
    checks.Expect(preview.sawMidway, "the bar moves during the preview walk");
    checks.ExpectEqual(statusMidway, previewStatus, "status line during the preview walk");
    previewAnswers.Expect(checks, "the preview walk");
    const AgendaCounts& was = sample->counts;
    std::optional<PreviewDialog> dialog = ExpectPreview(
        s, kBigFolder, L"6100", L"5500",
        {{*agenda + L" (001)", was.firmsAtOld, was.accountsAtOld, sample->duplicates}},
        L"big-agenda-preview");
    if (!dialog) return;
    const std::wstring runFolder = RunFolderOf(dialog->BackupLine());

    checks.Step("big agenda: the pass, carried out with Enter");
    bool disabledMidway = false;
    Answers passAnswers(s.window().Main());
    checks.Expect(PressKeyAtFocus(*dialog, VK_RETURN), "Enter pressed in the preview");
    const Walk pass = WatchWalk(
        passAnswers, s.ProgressBar(), [&] { return FindMessageBox(id).has_value(); },
        [&] {
            checks.Expect(BarMovesOn(s.ProgressBar()), "the bar moves on mid-run");
            s.Shot(L"big-agenda-progress-mid-run");
            disabledMidway = AllDisabled(s);
            // Closing the window now is refused; the run goes on to its end.
            PostMessageW(s.window().Main(), WM_CLOSE, 0, 0);
        });
    std::printf("   the pass took about %lu s\n", pass.seconds);
    if (!checks.Expect(pass.ended, "the pass ends with its closing box")) {
        s.Shot(L"big-agenda-stopped");
        return;
    }
    checks.Expect(pass.sawMidway, "the bar moves during the pass");
    checks.Expect(disabledMidway, "the wizard's buttons and code fields are disabled mid-run");
    passAnswers.Expect(checks, "the pass");
    s.AnswerOk(kInformation,
               SummaryText(was.firmsAtOld, was.accountsAtOld, sample->duplicates, 0, runFolder),
               L"big-agenda-information-done");
    if (!s.ExpectState(kDone)) return;
    checks.Expect(!Shown(s.ProgressBar()), "the bar is hidden after the run");
    s.Quit();

    checks.Step("big agenda: the tables");
    const Counts after = CountCodes(checks, kBigFolder, kOldCode, kNewCode);
    if (checks.ExpectEqual(static_cast<long>(after.size()), 1, "agendas read back")) {
        const AgendaCounts& is = after.begin()->second;
        checks.ExpectEqual(is.firmsAtOld, 0, "firms left at 6100");
        checks.ExpectEqual(is.firmsAtNew, was.firmsAtNew + was.firmsAtOld, "firms now at 5500");
        checks.ExpectEqual(is.accountsAtOld, 0, "bank accounts left at 6100");
        checks.ExpectEqual(is.accounts, was.accounts - sample->duplicates,
                           "bank accounts left after the duplicates went");
    }
    KilledRestoreRecovered(checks, exe, shots, *sample, runFolder, beforeRun);
    std::error_code error;
    std::filesystem::remove_all(kBigFolder, error);
}

}  // namespace e2e
