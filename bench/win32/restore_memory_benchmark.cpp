// The memory a restore takes: tables of about 1 GB in all, in four agendas, backed up with
// BackUpTables into a run folder with its manifest, then checked with CheckBackup and put back
// agenda by agenda with RestoreAgenda, and the process's peak memory at each step. Digests and
// copies stream in fixed chunks, so the peak must not grow with the tables' size.
// Usage: restore_memory_benchmark [MEGABYTES]   (the tables' total size, 1024 by default)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/win32/peak_memory.h"
#include "bench/win32/sized_tables.h"
#include "data/backup/file_store.h"
#include "data/backup/manifest.h"
#include "data/backup/restore.h"
#include "data/backup/run_folder.h"
#include "data/backup/table_backup.h"
#include "data/file_system.h"
#include "win32/wide_text.h"

namespace {

using bench::kMegabyte;
constexpr double kTargetMegabytes = 64.0;

backup::DateTime Now() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    return backup::DateTime{now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The restore of one agenda, the one call here that follows the restore's interface.
void RestoreOneAgenda(backup::FileStore& files, const backup::CheckedBackup& checked,
                      const std::string& ext, const std::string& asideFolder,
                      backup::Manifest& aside) {
    backup::RestoreAgenda(files, checked, ext, asideFolder, aside);
}

// A run folder with the tables of the data folder backed up and its manifest, as a run leaves it.
std::string BackUp(backup::FileStore& files, const std::string& dataPath) {
    const std::string runFolder = backup::PlanRunFolder(files, dataPath, Now(), "6100", "5500");
    backup::CreateRunFolder(files, runFolder);
    backup::Manifest manifest;
    manifest.dateTime = backup::FormatDateTime(Now());
    manifest.dataPath = dataPath;
    manifest.oldCode = "6100";
    manifest.newCode = "5500";
    manifest.bankName = "Raiffeisenbank a.s.";
    manifest.state = backup::RunState::Completed;
    for (const std::string& ext : bench::kFourAgendas) {
        manifest.agendas.push_back({ext, "Firma " + ext});
    }
    manifest.files = backup::BackUpTables(files, dataPath, runFolder, bench::kFourAgendas);
    backup::WriteManifest(files, runFolder, manifest);
    return runFolder;
}

void PrintPeaks(const char* what, const bench::Peaks& peaks, const bench::Peaks& start) {
    std::printf("    %-26s pagefile %8.1f MB (+%.1f), working set %8.1f MB (+%.1f)\n", what,
                peaks.pagefile, peaks.pagefile - start.pagefile, peaks.workingSet,
                peaks.workingSet - start.workingSet);
}

void Measure(std::uint64_t total) {
    const bench::TemporaryFolder folder(L"restore-memory-benchmark");
    bench::MakeSizedFiles(folder.Path(), bench::FourAgendaTables(total));
    const std::string dataPath = win32::Ansi(folder.Path().wstring()) + data::kPathSeparator;
    backup::FileStore& files = backup::SystemFileStore();

    const bench::Peaks start = bench::PeakMemory();
    const std::string runFolder = BackUp(files, dataPath);
    const bench::Peaks backedUp = bench::PeakMemory();

    auto began = std::chrono::steady_clock::now();
    const backup::CheckedBackup checked = backup::CheckBackup(files, runFolder);
    const double checking = SecondsSince(began);
    const bench::Peaks afterCheck = bench::PeakMemory();

    const std::string asideFolder = backup::AsideFolder(runFolder, Now());
    files.CreateFolders(asideFolder);
    backup::Manifest aside = checked.manifest;
    aside.agendas.clear();
    aside.files.clear();
    began = std::chrono::steady_clock::now();
    for (const backup::ManifestAgenda& agenda : checked.manifest.agendas) {
        RestoreOneAgenda(files, checked, agenda.ext, asideFolder, aside);
    }
    const double restoring = SecondsSince(began);
    const bench::Peaks restored = bench::PeakMemory();
    if (aside.files.size() != checked.manifest.files.size()) {
        throw std::runtime_error("the restore did not move every table aside");
    }

    std::uint64_t bytes = 0;
    for (const backup::BackedUpFile& file : checked.manifest.files) bytes += file.size;
    const double megabytes = bytes / kMegabyte;
    std::printf(
        "restore_memory_benchmark: %zu files, %.0f MB: CheckBackup %.1f s (%.0f MB/s), "
        "RestoreAgenda x%zu %.1f s (%.0f MB/s)\n",
        checked.manifest.files.size(), megabytes, checking, megabytes / checking,
        checked.manifest.agendas.size(), restoring, megabytes / restoring);
    std::printf("    peak memory, + over the start:\n");
    PrintPeaks("at the start", start, start);
    PrintPeaks("after the backup", backedUp, start);
    PrintPeaks("after CheckBackup", afterCheck, start);
    PrintPeaks("after RestoreAgenda", restored, start);
    // Added by the check and the restore: over the backup's peak, and as an upper bound over the
    // start, which the backup's own chunks may hide it under.
    std::printf(
        "    added by check + restore: pagefile +%.1f MB, working set +%.1f MB over the "
        "backup's peak; at most +%.1f MB, +%.1f MB (target < %.0f MB)\n",
        restored.pagefile - backedUp.pagefile, restored.workingSet - backedUp.workingSet,
        restored.pagefile - start.pagefile, restored.workingSet - start.workingSet,
        kTargetMegabytes);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::uint64_t megabytes = argc > 1 ? std::wcstoull(argv[1], nullptr, 10) : 1024;
    try {
        Measure(megabytes * 1024 * 1024);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "restore_memory_benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
