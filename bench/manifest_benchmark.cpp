// How long ReadManifest takes for a manifest of 100,000 file lines over 1,000 agendas, and for one
// of a tenth of that size, so that the growth shows whether the read is linear. Prints plain
// figures. Built natively and for Windows, where names compare through the system.
// Usage: manifest_benchmark [FILE_LINES]   (100000 by default)
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include "data/backup/backup_paths.h"
#include "data/backup/file_store.h"
#include "data/backup/manifest.h"
#include "data/file_system.h"

namespace {

constexpr int kFilesPerAgenda = 100;
constexpr int kRounds = 3;
constexpr double kTargetSeconds = 1.0;

// A temporary run folder, removed at the end.
class RunFolder {
  public:
    RunFolder() {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        for (int attempt = 0; root_.empty(); ++attempt) {
            const std::filesystem::path path =
                std::filesystem::temp_directory_path() /
                ("manifest_benchmark_" + std::to_string(now) + "_" + std::to_string(attempt));
            if (std::filesystem::create_directory(path)) root_ = path;
        }
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    // The system's temporary folder has a plain ASCII path, the same in Windows-1250.
    std::string Path() const { return root_.string() + data::kPathSeparator; }

  private:
    std::filesystem::path root_;
};

// Agendas "0001", "0002", ...; in each, half the files are ADRESARF's and half ADUCBAN's.
backup::Manifest Generate(int fileLines) {
    backup::Manifest manifest;
    manifest.dateTime = "2026-12-13 04.30.15";
    manifest.dataPath = "C:\\VazuzA3\\DATA\\";
    manifest.oldCode = "6100";
    manifest.newCode = "5500";
    manifest.bankName = "Raiffeisenbank a.s.";
    const std::string digest(64, 'a');
    for (int i = 0; i < fileLines; ++i) {
        const int within = i % kFilesPerAgenda;
        if (within == 0) {
            char ext[16];
            std::snprintf(ext, sizeof ext, "%04d", i / kFilesPerAgenda + 1);
            manifest.agendas.push_back({ext, "Firma " + std::to_string(i / kFilesPerAgenda)});
        }
        const std::string name =
            (within % 2 ? "ADUCBAN.D" : "ADRESARF.D") + std::to_string(within / 2);
        manifest.files.push_back(
            {backup::RelativePath(manifest.agendas.back().ext, name), 1000u + i, digest});
    }
    return manifest;
}

struct Timing {
    double best = 0;
    double worst = 0;
    std::uintmax_t bytes = 0;
};

Timing Measure(int fileLines) {
    const RunFolder folder;
    backup::FileStore& files = backup::SystemFileStore();
    const backup::Manifest written = Generate(fileLines);
    backup::WriteManifest(files, folder.Path(), written);

    Timing timing;
    timing.bytes = std::filesystem::file_size(folder.Path() + backup::kManifestName);
    for (int round = 0; round < kRounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const backup::Manifest read = backup::ReadManifest(files, folder.Path());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        if (read.files.size() != written.files.size() ||
            read.agendas.size() != written.agendas.size() ||
            read.files.back().relative != written.files.back().relative) {
            throw std::runtime_error("the manifest did not read back as written");
        }
        timing.best = round == 0 ? took.count() : std::min(timing.best, took.count());
        timing.worst = std::max(timing.worst, took.count());
    }
    return timing;
}

void Print(int fileLines, const Timing& timing) {
    std::printf("%7d file lines, %4d agendas, %5.1f MB: ReadManifest best %.3f s, worst %.3f s\n",
                fileLines, (fileLines + kFilesPerAgenda - 1) / kFilesPerAgenda, timing.bytes / 1e6,
                timing.best, timing.worst);
}

}  // namespace

int main(int argc, char** argv) {
    const int fileLines = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (fileLines < 10) {
        std::fprintf(stderr, "usage: manifest_benchmark [FILE_LINES >= 10]\n");
        return 2;
    }
    try {
        std::printf("manifest_benchmark: ReadManifest of a run folder's zaloha.ini, %d rounds\n",
                    kRounds);
        const Timing small = Measure(fileLines / 10);
        const Timing large = Measure(fileLines);
        Print(fileLines / 10, small);
        Print(fileLines, large);
        std::printf("growth for 10x the lines: x%.1f\n", large.best / small.best);
        std::printf("ratio to the target: %.3f (worst %.3f s, target < %.0f s)\n",
                    large.worst / kTargetSeconds, large.worst, kTargetSeconds);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "manifest_benchmark: %s\n", error.what());
        return 1;
    }
    return 0;
}
