#include "tests/e2e/big_agenda.h"

#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <system_error>
#include <vector>

#include "tests/e2e/check_list.h"
#include "tests/e2e/input.h"
#include "tools/sample_data/sample_folder.h"
#include "win32/wide_text.h"

namespace e2e {

namespace {

constexpr std::uint64_t kSeed = 7;

// What the bar answers to a message without arguments; -1 when it does not answer or is hidden.
long AskBar(HWND bar, UINT message, WPARAM wParam) {
    DWORD_PTR answer = 0;
    if (!Shown(bar) ||
        !SendMessageTimeoutW(bar, message, wParam, 0, SMTO_ABORTIFHUNG, kAnswerWithinMs, &answer)) {
        return -1;
    }
    return static_cast<long>(answer);
}

}  // namespace

long BarPosition(HWND bar) { return AskBar(bar, PBM_GETPOS, 0); }

bool BarMidway(HWND bar) {
    const long position = BarPosition(bar);
    const long range = AskBar(bar, PBM_GETRANGE, FALSE);
    return position >= 0 && range > 0 && position * 5 >= range && position * 5 <= range * 4;
}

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
        made.company = win32::Wide(agendas.front().company);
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

std::optional<std::wstring> ToPage3WithCodes(Session& s, const Sample& sample) {
    Checks& checks = s.checks();
    if (!s.OpenFolder(kBigFolder, 1)) return std::nullopt;
    const std::vector<ListLine> lines = ReadList(s.AgendaList(), s.program().Handle());
    if (!checks.Expect(!lines.empty() && lines.front().text == sample.company,
                       "the agenda listed by its company, " + Utf8(sample.company))) {
        return std::nullopt;
    }
    PostClick(s.window().Next());
    if (!s.ExpectState(kReady) || !s.TypeInto(s.codes().oldCode, L"6100", "old code") ||
        !s.TypeInto(s.codes().newCode, L"5500", "new code") ||
        !s.TypeInto(s.codes().bankName, L"Raiffeisenbank a.s.", "bank name")) {
        return std::nullopt;
    }
    return lines.front().text;
}

}  // namespace e2e
