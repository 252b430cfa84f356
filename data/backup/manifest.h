// zaloha.ini in a run folder: what the run was and which files it backed up, in Windows-1250.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/backup/file_store.h"

namespace backup {

struct BackedUpFile {
    // Relative to the data folder: "AGENDA.001\ADRESARF.DAT" (the system's separator).
    std::string relative;
    std::uint64_t size = 0;
    std::string sha256;
};

struct ManifestAgenda {
    std::string ext;
    // The company name, as the agenda list shows it.
    std::string name;
};

struct Manifest {
    // FormatDateTime of the run's start.
    std::string dateTime;
    // The data folder as it was, ending with the separator.
    std::string dataPath;
    std::string oldCode;
    std::string newCode;
    std::string bankName;
    // "rozpracováno" while the pass runs, then "dokončeno" or "přerušeno" (Windows-1250).
    std::string state;
    std::vector<ManifestAgenda> agendas;
    std::vector<BackedUpFile> files;
};

// The states, in Windows-1250.
std::string StateRunning();
std::string StateCompleted();
std::string StateStopped();

inline constexpr char kManifestName[] = "zaloha.ini";

// Writes the manifest into the run folder (ending with the separator). FileError on failure.
void WriteManifest(FileStore& files, const std::string& runFolder, const Manifest& manifest);

// Reads a run folder's manifest. InvalidBackup when it is missing or garbled.
Manifest ReadManifest(FileStore& files, const std::string& runFolder);

// Why a folder is no backup that can be restored: a Czech reason, without a full stop, such as
// "chybí soubor zaloha.ini" or "soubor AGENDA.001\ADRESARF.DAT se liší od zálohovaného".
class InvalidBackup : public std::runtime_error {
  public:
    explicit InvalidBackup(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace backup
