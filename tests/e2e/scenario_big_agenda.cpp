// One agenda of 200,000 firms as the sample data generator makes it. While the preview and the
// pass walk it, the bar on page 3 moves and the window answers within a second whenever it is
// asked; during the pass the wizard's controls stay disabled and a close request is refused. The
// preview's counts, the closing box and the tables agree.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

#include "tests/e2e/agenda_counts.h"
#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tests/e2e/launch.h"
#include "tests/e2e/message_box.h"
#include "tests/e2e/preview_checks.h"
#include "tests/e2e/run_texts.h"
#include "tests/e2e/scenarios.h"
#include "text/ansi_text.h"
#include "tools/sample_data/sample_folder.h"

namespace e2e {

namespace {

constexpr wchar_t kBigFolder[] = L"C:\\velka";
constexpr int kFirms = 200000;
constexpr std::uint64_t kSeed = 7;
constexpr char kOldCode[] = "6100";
constexpr char kNewCode[] = "5500";
// Far beyond what the preview or the pass takes under Wine (seconds), well within the time
// run-e2e.sh gives the whole driver.
constexpr DWORD kWalkTimeoutMs = 120000;
constexpr UINT kAnswerWithinMs = 1000;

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

// What the bar answers to a message without arguments; -1 when it does not answer or is hidden.
long AskBar(HWND bar, UINT message, WPARAM wParam) {
    DWORD_PTR answer = 0;
    if (!Shown(bar) ||
        !SendMessageTimeoutW(bar, message, wParam, 0, SMTO_ABORTIFHUNG, kAnswerWithinMs, &answer)) {
        return -1;
    }
    return static_cast<long>(answer);
}

long BarPosition(HWND bar) { return AskBar(bar, PBM_GETPOS, 0); }

// The bar shown and filled to between a fifth and four fifths.
bool BarMidway(HWND bar) {
    const long position = BarPosition(bar);
    const long range = AskBar(bar, PBM_GETRANGE, FALSE);
    return position >= 0 && range > 0 && position * 5 >= range && position * 5 <= range * 4;
}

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

// The sample agenda: what the generator says of it, and its counts read from the tables.
struct Sample {
    std::string company;  // UTF-8
    long duplicates = 0;
    AgendaCounts counts;
};

std::optional<Sample> MakeSample(Checks& checks) {
    std::error_code error;
    std::filesystem::remove_all(kBigFolder, error);
    sample::SampleOptions options;
    options.seed = kSeed;
    options.firms = kFirms;
    options.agendas = 1;
    Sample made;
    try {
        const std::vector<sample::AgendaSummary> agendas =
            sample::WriteSampleFolder(kBigFolder, options);
        if (!checks.ExpectEqual(static_cast<long>(agendas.size()), 1, "sample agendas written")) {
            return std::nullopt;
        }
        made.company = text::ToUtf8(agendas.front().company);
        made.duplicates = static_cast<long>(agendas.front().mergeDuplicates);
    } catch (const std::exception& failure) {
        checks.Expect(false, std::string("writing the sample agenda: ") + failure.what());
        return std::nullopt;
    }
    const Counts counts = CountCodes(checks, kBigFolder, kOldCode, kNewCode);
    if (!checks.ExpectEqual(static_cast<long>(counts.size()), 1, "agendas read back")) {
        return std::nullopt;
    }
    made.counts = counts.begin()->second;
    checks.Expect(
        made.counts.firmsAtOld > 0 && made.counts.accountsAtOld > 0 && made.duplicates > 0,
        "the sample has firms and bank accounts at 6100 and duplicates to delete");
    std::printf(
        "   %ld firms at %s, %ld bank accounts (%ld at %s), %ld duplicates after the merge\n",
        made.counts.firmsAtOld, kOldCode, made.counts.accounts, made.counts.accountsAtOld, kOldCode,
        made.duplicates);
    std::fflush(stdout);
    return made;
}

bool AllDisabled(const Session& s) {
    const CodeControls& codes = s.codes();
    for (HWND control : {s.window().Next(), s.window().Previous(), s.window().Quit(), codes.oldCode,
                         codes.newCode, codes.bankName, codes.pickOld, codes.pickNew}) {
        if (Enabled(control)) return false;
    }
    return true;
}

}  // namespace

void BigAgendaScenario(Checks& checks, const std::wstring& exe, Screenshots& shots) {
    checks.Step("big agenda: one agenda of " + std::to_string(kFirms) + " firms");
    const std::optional<Sample> sample = MakeSample(checks);
    if (!sample) return;
    std::unique_ptr<Wizard> wizard = StartWizard(checks, exe, shots);
    if (!wizard || !wizard->session().FoundControls()) return;
    Session& s = wizard->session();
    const DWORD id = s.program().Id();

    checks.Step("big agenda: page 3");
    if (!s.OpenFolder(kBigFolder, 1)) return;
    const std::vector<ListLine> lines = ReadList(s.AgendaList(), s.program().Handle());
    if (!checks.Expect(!lines.empty() && Utf8(lines.front().text) == sample->company,
                       "the agenda listed by its company, " + sample->company)) {
        return;
    }
    PostClick(s.window().Next());
    if (!s.ExpectState(kReady) || !s.TypeInto(s.codes().oldCode, L"6100", "old code") ||
        !s.TypeInto(s.codes().newCode, L"5500", "new code") ||
        !s.TypeInto(s.codes().bankName, L"Raiffeisenbank a.s.", "bank name")) {
        s.Shot(L"big-agenda-stopped");
        return;
    }

    checks.Step("big agenda: Finish, the preview walk");
    const std::wstring previewStatus =
        L"Zjišťuji rozsah změn v agendě " + lines.front().text + L" prosím čekejte...";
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
        {{lines.front().text + L" (001)", was.firmsAtOld, was.accountsAtOld, sample->duplicates}},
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
    std::error_code error;
    std::filesystem::remove_all(kBigFolder, error);
}

}  // namespace e2e
