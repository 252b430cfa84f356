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

// How far the run came, as the manifest records it for the tables.
enum class RunState {
    // The pass runs, or was killed while it ran.
    Running,
    Completed,
    // The pass stopped at an error part-way.
    Stopped,
};

struct Manifest {
    // FormatDateTime of the run's start.
    std::string dateTime;
    // The data folder as it was, ending with the separator.
    std::string dataPath;
    std::string oldCode;
    std::string newCode;
    std::string bankName;
    RunState state = RunState::Running;
    std::vector<ManifestAgenda> agendas;
    std::vector<BackedUpFile> files;
};

// The state as the file spells it: "rozpracováno", "dokončeno", "přerušeno" (Windows-1250).
std::string StateText(RunState state);

inline constexpr char kManifestName[] = "zaloha.ini";

// Writes the manifest into the run folder (ending with the separator). FileError on failure.
void WriteManifest(FileStore& files, const std::string& runFolder, const Manifest& manifest);

// Reads a run folder's manifest, in time linear in its size. InvalidBackup when it is missing or
// garbled, or lists a section, key, agenda or file twice.
Manifest ReadManifest(FileStore& files, const std::string& runFolder);

// Why a folder is no backup that can be restored: a Czech reason, without a full stop, such as
// "chybí soubor zaloha.ini" or "soubor AGENDA.001\ADRESARF.DAT se liší od zálohovaného".
class InvalidBackup : public std::runtime_error {
  public:
    explicit InvalidBackup(const std::string& reason) : std::runtime_error(reason) {}
};

}  // namespace backup
