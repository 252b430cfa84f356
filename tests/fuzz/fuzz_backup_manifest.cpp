// Any bytes as the manifest (zaloha.ini) of a run folder, in a data folder held in memory that
// holds the backed-up copies of three agendas and the present tables of two. The manifest is read
// or refused with InvalidBackup, and one that reads is written and read back the same. The run
// folder is then checked as the restore checks it: its layout, then every digest; a backup that
// passes holds each file it lists with that size and digest. One that belongs to the data folder
// is restored, and however that ends, no file's content is lost, the files that are no tables of
// an agenda stay where they are, no temporary copy is left and the aside folder's manifest reads
// (and passes the checks when it lists a file); a restore that completes leaves every listed file
// in its agenda folder as it was backed up.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/backup/backup_paths.h"
#include "data/backup/manifest.h"
#include "data/backup/restore.h"
#include "data/backup/restore_run.h"
#include "data/backup/run_folder.h"
#include "data/backup/sha256.h"
#include "data/backup/table_backup.h"
#include "data/data_folder.h"
#include "data/file_system.h"
#include "tests/fuzz/memory_store.h"

namespace {

using backup::BackedUpFile;
using backup::Manifest;
using fuzz_support::MemoryStore;

const std::string kSeparator(1, data::kPathSeparator);
const std::string kDataPath = kSeparator + "data" + kSeparator;
const std::string kRunFolder = kDataPath + backup::BackupsFolderName() + kSeparator +
                               "2026-12-13 04.30.15 KB01 za KB02" + kSeparator;

void Expect(bool condition) {
    if (!condition) std::abort();
}

// The data folder: backed-up copies of agendas 001, 002 and 003, and the present files of 001 and
// 002 (003 has no folder, so its restore fails). The seeds' manifests list these copies.
MemoryStore DataFolder() {
    MemoryStore store;
    const auto backedUp = [&](const std::string& ext, const std::string& name) {
        store.Put(backup::BackupAgendaFolder(kRunFolder, ext) + name, "copy of " + ext + name);
    };
    backedUp("001", "ADRESARF.DAT");
    backedUp("001", "ADUCBAN.DAT");
    backedUp("002", "ADRESARF.DAT");
    backedUp("003", "ADUCBAN.DAT");
    const auto present = [&](const std::string& ext, const std::string& name) {
        store.Put(data::AgendaFolder(kDataPath, ext) + name, "now " + ext + name);
    };
    present("001", "ADRESARF.DAT");
    present("001", "ADRESARF.IDX");
    present("001", "JINE.DAT");
    present("002", "ADRESARF.DAT");
    present("002", "ADUCBAN.DAT");
    store.Put(kDataPath + "PRISTUP.DAT", "probe");
    return store;
}

bool SameAgendas(const Manifest& a, const Manifest& b) {
    if (a.agendas.size() != b.agendas.size()) return false;
    for (std::size_t i = 0; i < a.agendas.size(); ++i) {
        if (a.agendas[i].ext != b.agendas[i].ext || a.agendas[i].name != b.agendas[i].name) {
            return false;
        }
    }
    return true;
}

bool SameFiles(const Manifest& a, const Manifest& b) {
    if (a.files.size() != b.files.size()) return false;
    for (std::size_t i = 0; i < a.files.size(); ++i) {
        const BackedUpFile& x = a.files[i];
        const BackedUpFile& y = b.files[i];
        if (x.relative != y.relative || x.size != y.size || x.sha256 != y.sha256) return false;
    }
    return true;
}

bool Same(const Manifest& a, const Manifest& b) {
    return a.dateTime == b.dateTime && a.dataPath == b.dataPath && a.oldCode == b.oldCode &&
           a.newCode == b.newCode && a.bankName == b.bankName && a.state == b.state &&
           SameAgendas(a, b) && SameFiles(a, b);
}

std::optional<Manifest> Read(MemoryStore& store, const std::string& folder) {
    try {
        return backup::ReadManifest(store, folder);
    } catch (const backup::InvalidBackup&) {
        return std::nullopt;
    }
}

// Written and read back, a manifest is the same.
void ExpectRoundTrip(const Manifest& manifest) {
    MemoryStore scratch;
    const std::string folder = kSeparator + "scratch" + kSeparator;
    scratch.CreateFolders(folder);
    backup::WriteManifest(scratch, folder, manifest);
    const std::optional<Manifest> again = Read(scratch, folder);
    Expect(again && Same(*again, manifest));
}

std::string InBackup(const std::string& runFolder, const BackedUpFile& file) {
    const std::optional<backup::AgendaFile> parts = backup::SplitRelativePath(file.relative);
    Expect(parts.has_value());
    return backup::BackupAgendaFolder(runFolder, parts->ext) + parts->name;
}

// Every file a checked backup lists is there with its size and digest.
void ExpectFilesAsListed(MemoryStore& store, const backup::CheckedBackup& checked) {
    for (const BackedUpFile& file : checked.manifest.files) {
        const auto found = store.Files().find(InBackup(checked.runFolder, file));
        Expect(found != store.Files().end());
        Expect(found->second.bytes.size() == file.size);
        Expect(backup::Sha256Hex(found->second.bytes) == file.sha256);
    }
}

std::optional<backup::CheckedBackup> Check(MemoryStore& store, const std::string& folder) {
    try {
        backup::CheckedBackup layout = backup::CheckBackupLayout(store, folder);
        backup::CheckedBackup checked = backup::CheckBackup(store, folder);
        Expect(Same(layout.manifest, checked.manifest));
        ExpectFilesAsListed(store, checked);
        return checked;
    } catch (const backup::InvalidBackup&) {
        return std::nullopt;
    }
}

class Events : public backup::RestoreEvents {
  public:
    void RestoreCompleted(const backup::RestoreReport&) override { ++told; }
    void RestoreFailed(const backup::RestoreReport&) override { ++told; }
    int told = 0;
};

std::multiset<std::string> Contents(const MemoryStore& store) {
    std::multiset<std::string> contents;
    for (const auto& [path, file] : store.Files()) contents.insert(file.bytes);
    return contents;
}

void ExpectRestoreLosesNothing(MemoryStore& store, const backup::CheckedBackup& checked) {
    const std::map<std::string, MemoryStore::File> before = store.Files();
    Events events;
    const backup::RestoreReport report =
        backup::RestoreBackup(store, checked, backup::DateTime{2026, 12, 14, 8, 0, 0}, events);
    Expect(events.told == 1);
    Expect(report.completed == report.error.empty());

    const std::multiset<std::string> now = Contents(store);
    for (const auto& [path, file] : before) {
        Expect(now.count(file.bytes) != 0);
        const std::size_t name = path.rfind(data::kPathSeparator) + 1;
        if (!backup::IsAgendaTableFile(path.substr(name))) {
            Expect(store.Files().count(path) && store.Files().at(path).bytes == file.bytes);
        }
    }
    for (const auto& [path, file] : store.Files()) Expect(!path.ends_with(".tmp"));
    if (!report.asideFolder.empty()) {
        const std::optional<Manifest> aside = Read(store, report.asideFolder);
        Expect(aside.has_value());
        if (!aside->files.empty()) Expect(Check(store, report.asideFolder).has_value());
    }
    if (!report.completed) return;
    for (const BackedUpFile& file : checked.manifest.files) {
        const backup::AgendaFile parts = *backup::SplitRelativePath(file.relative);
        const auto present =
            store.Files().find(data::AgendaFolder(checked.dataPath, parts.ext) + parts.name);
        Expect(present != store.Files().end());
        Expect(present->second.bytes == before.at(InBackup(checked.runFolder, file)).bytes);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    MemoryStore store = DataFolder();
    store.Put(kRunFolder + backup::kManifestName,
              std::string(reinterpret_cast<const char*>(data), size));

    const std::optional<Manifest> manifest = Read(store, kRunFolder);
    if (!manifest) return 0;
    ExpectRoundTrip(*manifest);

    const std::optional<backup::CheckedBackup> checked = Check(store, kRunFolder);
    if (!checked) return 0;
    Expect(checked->dataPath == kDataPath);
    if (!backup::BelongsToDataFolder(*checked, kDataPath)) return 0;
    ExpectRestoreLosesNothing(store, *checked);
    return 0;
}
