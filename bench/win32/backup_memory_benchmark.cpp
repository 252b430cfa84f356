// The memory a backup takes: tables of about 1 GB in all, in four agendas, backed up with
// BackUpTables into a run folder, and the process's peak memory before and after. The copies
// stream in fixed chunks, so the peak must not grow with the tables' size.
// Usage: backup_memory_benchmark [MEGABYTES]   (the tables' total size, 1024 by default)
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "bench/win32/peak_memory.h"
#include "bench/win32/sized_tables.h"
#include "data/backup/file_store.h"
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

void Measure(std::uint64_t total) {
    const bench::TemporaryFolder folder(L"backup-memory-benchmark");
    const std::vector<bench::SizedFile> tables = bench::FourAgendaTables(total);
    bench::MakeSizedFiles(folder.Path(), tables);
    const std::string dataPath = win32::Ansi(folder.Path().wstring()) + data::kPathSeparator;

    backup::FileStore& files = backup::SystemFileStore();
    const std::string runFolder = backup::PlanRunFolder(files, dataPath, Now(), "6100", "5500");
    backup::CreateRunFolder(files, runFolder);
    const bench::Peaks before = bench::PeakMemory();
    const auto start = std::chrono::steady_clock::now();
    const std::vector<backup::BackedUpFile> copied =
        backup::BackUpTables(files, dataPath, runFolder, bench::kFourAgendas);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const bench::Peaks after = bench::PeakMemory();

    std::uint64_t bytes = 0;
    for (const backup::BackedUpFile& file : copied) bytes += file.size;
    std::printf("backup_memory_benchmark: %zu files, %.0f MB backed up in %.1f s (%.0f MB/s)\n",
                copied.size(), bytes / kMegabyte, took.count(), bytes / kMegabyte / took.count());
    std::printf(
        "    peak pagefile usage: %8.1f MB before, %8.1f MB after, +%.1f MB (target < %.0f MB)\n",
        before.pagefile, after.pagefile, after.pagefile - before.pagefile, kTargetMegabytes);
    std::printf(
        "    peak working set:    %8.1f MB before, %8.1f MB after, +%.1f MB (target < %.0f MB)\n",
        before.workingSet, after.workingSet, after.workingSet - before.workingSet,
        kTargetMegabytes);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    const std::uint64_t megabytes = argc > 1 ? std::wcstoull(argv[1], nullptr, 10) : 1024;
    try {
        Measure(megabytes * 1024 * 1024);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "backup_memory_benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
