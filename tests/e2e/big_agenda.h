// One agenda of 200,000 firms as the sample data generator makes it, for the scenarios that run
// the wizard on it, and its progress bar read from outside.
#pragma once

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/e2e/agenda_counts.h"
#include "tests/e2e/checks.h"
#include "tests/e2e/screenshots.h"
#include "tests/e2e/test_tables.h"
#include "tests/e2e/wizard_session.h"

namespace e2e {

inline constexpr wchar_t kBigFolder[] = L"C:\\velka";
// The sample agenda's folder in kBigFolder.
inline constexpr wchar_t kBigAgendaFolder[] = L"AGENDA.001";
inline constexpr int kFirms = 200000;
inline constexpr char kOldCode[] = "6100";
inline constexpr char kNewCode[] = "5500";
// Far beyond what the preview or the pass takes under Wine (seconds), well within the time
// run-e2e.sh gives the whole driver.
inline constexpr DWORD kWalkTimeoutMs = 120000;
inline constexpr UINT kAnswerWithinMs = 1000;

// The sample agenda: what the generator says of it, and its counts read from the tables.
struct Sample {
    std::wstring company;
    long duplicates = 0;
    AgendaCounts counts;
};

// Writes the sample agenda into kBigFolder, emptied first, and reads its counts.
std::optional<Sample> MakeSample(Checks& checks);

// Page 1 to page 3 on kBigFolder, with 6100, 5500 and the bank name typed in. The agenda's line
// as page 2 lists it; nothing, after a failed check, when the wizard did not get there.
std::optional<std::wstring> ToPage3WithCodes(Session& session, const Sample& sample);

long BarPosition(HWND bar);
// The bar shown and filled to between a fifth and four fifths.
bool BarMidway(HWND bar);

// A run killed in the middle of its pass over the sample, then a restore of its backup in a
// wizard started anew. True when the sample's tables are back as they were made.
bool KilledRunRestored(Checks& checks, const std::wstring& exe, Screenshots& shots,
                       const Sample& sample);

// After a completed run over the sample whose backup is in `runFolder`: a restore of that run
// folder killed while it copies the tables back; then, in a wizard started anew, the folder that
// restore had moved the tables into is restored (the tables as after the run), then the run
// folder (the agenda folder's files as `beforeRun` had them).
void KilledRestoreRecovered(Checks& checks, const std::wstring& exe, Screenshots& shots,
                            const Sample& sample, const std::filesystem::path& runFolder,
                            const FolderBytes& beforeRun);

}  // namespace e2e
