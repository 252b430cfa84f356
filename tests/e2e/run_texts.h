// What Finish says around its preview: the counts as the wizard writes them, the preview's line
// about the backup, the closing box, the box of a run with nothing to change, and the status
// lines of both.
#pragma once

#include <optional>
#include <string>

namespace e2e {

// Finish and the restore refuse while Vazuz A3 is running.
inline constexpr wchar_t kVazuzRunning[] =
    L"Před spuštěním hromadné operace je nutné ukončit na všech stanicích (včetně tohoto "
    L"počítače) program Vazuz A3.";
inline constexpr wchar_t kCalledOffStatus[] = L"Operace nebyla provedena.";
inline constexpr wchar_t kNothingChangedStatus[] = L"Nebylo nic změněno.";

// A count with a blank between thousands: "12 345".
std::wstring CountText(long count);
// The count such a text shows; nothing when it shows none.
std::optional<long> CountValue(const std::wstring& text);

// Whether the run backs the tables up first: page 3's check box ticked or not.
enum class Backup { Made, Skipped };

// The run folder (ending with "\\") that the preview's line about the backup names, the line
// worded for a run with or without a backup; empty when the line is not so.
std::wstring RunFolderOf(const std::wstring& backupLine, Backup backup = Backup::Made);

// The closing box of a completed run; the line about skipped rows only when there were some,
// then the run folder that holds the backup and the protocol, or the protocol alone.
std::wstring SummaryText(long firms, long accounts, long duplicates, long skipped,
                         const std::wstring& runFolder, Backup backup = Backup::Made);

// The box when no ticked agenda has the old code (as compared: trimmed, upper case) nor
// duplicate accounts.
std::wstring NothingToDoText(const std::wstring& oldCode);

}  // namespace e2e
