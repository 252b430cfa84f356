#include "data/backup/restore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/backup/manifest.h"
#include "data/backup/run_folder.h"
#include "data/backup/table_backup.h"
#include "tests/backup/agenda_fixture.h"
#include "tests/support/failing_store.h"
#include "text/ansi_text.h"

namespace {

using backup_test::Snapshot;
using test_support::FailingStore;

class RestoreTest : public backup_test::AgendaFolderTest {
  protected:
    // A run's backup of the fixture's two agendas, with its manifest.
    void SetUp() override {
        AgendaFolderTest::SetUp();
        runFolder_ = BackUp(when_);
        original_ = Take();
    }

    // Backs up the fixture's two agendas into a new run folder with its manifest; the folder.
    std::string BackUp(const backup::DateTime& when) {
        const std::string runFolder =
            backup::PlanRunFolder(files_, DataPath(), when, "6100", "5500");
        backup::CreateRunFolder(files_, runFolder);
        backup::Manifest manifest;
        manifest.dateTime = backup::FormatDateTime(when);
        manifest.dataPath = DataPath();
        manifest.oldCode = "6100";
        manifest.newCode = "5500";
        manifest.bankName = "Raiffeisenbank";
        manifest.state = backup::RunState::Completed;
        manifest.agendas = {{"001", text::Cz("První | firma")}, {"002", "Druha"}};
        manifest.files = backup::BackUpTables(files_, DataPath(), runFolder, exts_);
        backup::WriteManifest(files_, runFolder, manifest);
        return runFolder;
    }

    // The run changes the tables and the component makes an index of the bank accounts; a table
    // that restore does not put back changes too.
    void ChangeTables() {
        Write("AGENDA.001/ADRESARF.DAT", "changed address book");
        Write("AGENDA.001/ADUCBAN.DAT", "changed accounts");
        Write("AGENDA.001/ADUCBAN.IDX", "index made since");
        Write("AGENDA.001/BANKY.DAT", "changed banks");
        Write("AGENDA.002/aducban.dat", "changed accounts 2");
    }

    void ExpectRefused(const std::string& folder, const std::string& reason,
                       backup::CheckedBackup (*check)(backup::FileStore&,
                                                      const std::string&) = &backup::CheckBackup) {
        try {
            check(files_, folder);
            ADD_FAILURE() << "accepted " << folder;
        } catch (const backup::InvalidBackup& error) {
            EXPECT_EQ(std::string(error.what()), reason);
        }
    }

    // Restores both agendas of the backup in `folder`; returns the folder set aside.
    std::string Restore(const std::string& folder, const backup::DateTime& when) {
        const backup::CheckedBackup checked = backup::CheckBackup(files_, folder);
        EXPECT_EQ(checked.dataPath, DataPath());
        const std::string aside = backup::AsideFolder(checked.runFolder, when);
        backup::Manifest asideManifest = checked.manifest;
        asideManifest.files.clear();
        asideManifest.agendas.clear();
        for (const backup::ManifestAgenda& agenda : checked.manifest.agendas) {
            backup::RestoreAgenda(files_, checked, agenda.ext, aside, asideManifest);
        }
        return aside;
    }

    // The files of the agenda folders.
    Snapshot Agendas() {
        Snapshot agendas;
        for (const auto& [path, state] : Take()) {
            if (path.starts_with("AGENDA.")) agendas[path] = state;
        }
        return agendas;
    }

    backup::FileStore& files_ = backup::SystemFileStore();
    std::string runFolder_;
    Snapshot original_;
};

TEST_F(RestoreTest, FindsTheDataFolderAboveTheBackupsFolder) {
    const backup::CheckedBackup checked = backup::CheckBackup(files_, runFolder_);
    EXPECT_EQ(checked.runFolder, runFolder_);
    EXPECT_EQ(checked.dataPath, DataPath());
    EXPECT_EQ(checked.manifest.files.size(), tables_.size());
    EXPECT_EQ(checked.manifest.agendas[0].name, text::Cz("První | firma"));
    // The folder may be chosen without its final separator.
    EXPECT_EQ(backup::CheckBackup(files_, runFolder_.substr(0, runFolder_.size() - 1)).runFolder,
              runFolder_);
}

TEST_F(RestoreTest, RefusesAFolderThatIsNoGoodBackup) {
    const std::string run = Relative(runFolder_);
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string reason;
        // Whether the layout check, which reads no copy, sees it as well.
        bool layout = true;
    };
    const Case cases[] = {
        {"missing file", [&] { std::filesystem::remove(Native(run + "Agenda.002/aducban.dat")); },
         "chybí soubor AGENDA.002/aducban.dat"},
        {"changed checksum",
         [&] {
             std::string bytes = Read(run + "Agenda.001/ADUCBAN.MEM");
             bytes[3] ^= 1;
             Write(run + "Agenda.001/ADUCBAN.MEM", bytes);
         },
         "soubor AGENDA.001/ADUCBAN.MEM se liší od zálohovaného", false},
        {"changed size", [&] { Write(run + "Agenda.001/ADRESARF.DAT", "short"); },
         "soubor AGENDA.001/ADRESARF.DAT má jinou velikost"},
        {"missing manifest", [&] { std::filesystem::remove(Native(run + "zaloha.ini")); },
         "chybí soubor zaloha.ini"},
        {"garbled manifest", [&] { Write(run + "zaloha.ini", "[Zamena]\r\nDatum=x\r\n"); },
         "v souboru zaloha.ini chybí údaj DataPath"},
        {"run without a backup",
         [&] {
             backup::Manifest manifest = backup::ReadManifest(files_, runFolder_);
             manifest.files.clear();
             backup::WriteManifest(files_, runFolder_, manifest);
         },
         "záloha neobsahuje žádnou tabulku"},
        {"agenda without its tables",
         [&] {
             backup::Manifest manifest = backup::ReadManifest(files_, runFolder_);
             manifest.agendas.push_back({"003", "Bez zálohy"});
             backup::WriteManifest(files_, runFolder_, manifest);
         },
         "záloha neobsahuje tabulky agendy 003"},
    };
    const std::string saved = Relative(runFolder_.substr(0, runFolder_.size() - 1)) + " saved";
    std::filesystem::copy(Native(run), Native(saved), std::filesystem::copy_options::recursive);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.damage();
        ExpectRefused(runFolder_, text::Cz(c.reason));
        if (c.layout) {
            ExpectRefused(runFolder_, text::Cz(c.reason), &backup::CheckBackupLayout);
        } else {
            EXPECT_NO_THROW(backup::CheckBackupLayout(files_, runFolder_));
        }
        std::filesystem::remove_all(Native(run));
        std::filesystem::copy(Native(saved), Native(run), std::filesystem::copy_options::recursive);
    }
}

// Right after the backup the run checks its layout: the manifest read back, every copy there
// with its size, and no copy opened again.
TEST_F(RestoreTest, TheLayoutCheckOpensTheManifestOnly) {
    FailingStore store;
    const backup::CheckedBackup checked = backup::CheckBackupLayout(store, runFolder_);
    EXPECT_EQ(checked.dataPath, DataPath());
    EXPECT_EQ(checked.manifest.files.size(), tables_.size());
    EXPECT_EQ(store.Calls(FailingStore::Op::Open), 1);
}

TEST_F(RestoreTest, RefusesABackupOutsideTheBackupsFolder) {
    std::filesystem::create_directories(Native("Jinde"));
    std::filesystem::copy(Native(Relative(runFolder_)), Native("Jinde/run"),
                          std::filesystem::copy_options::recursive);
    const std::string reason = text::Cz("složka neleží ve složce Zálohy záměny kódů");
    ExpectRefused(Path("Jinde/run/"), reason);
    ExpectRefused(Path("Jinde/run/"), reason, &backup::CheckBackupLayout);
}

TEST_F(RestoreTest, BringsBackEveryTableAndMovesThePresentOnesAside) {
    ChangeTables();
    const Snapshot changed = Agendas();
    const std::string aside = Restore(runFolder_, {2026, 12, 14, 8, 0, 0});

    EXPECT_EQ(aside, runFolder_ + text::Cz("Stav před obnovou 2026-12-14 08.00.00/"));
    // The tables are as backed up, byte for byte; BANKY.DAT keeps its change, the index made
    // since is gone from the agenda.
    Snapshot expected = original_;
    expected["AGENDA.001/BANKY.DAT"] = changed.at("AGENDA.001/BANKY.DAT");
    for (auto it = expected.begin(); it != expected.end();) {
        it = it->first.starts_with("AGENDA.") ? std::next(it) : expected.erase(it);
    }
    EXPECT_EQ(Agendas(), expected);

    // Every table file that was there, the index included, lies in the aside folder.
    Snapshot setAside;
    for (const auto& [path, state] : changed) {
        const std::string name = path.substr(path.find('/') + 1);
        const bool restored = path.starts_with("AGENDA.001/") || path.starts_with("AGENDA.002/");
        if (!restored || name.find('/') != std::string::npos || !backup::IsAgendaTableFile(name)) {
            continue;
        }
        setAside["Agenda." + path.substr(7, 3) + "/" + name] = state;
    }
    Snapshot inAside = Take(Relative(aside));
    EXPECT_EQ(inAside.erase("zaloha.ini"), 1u);
    EXPECT_EQ(inAside, setAside);
}

TEST_F(RestoreTest, TheFolderSetAsideRestoresTheStateBeforeTheRestore) {
    ChangeTables();
    const Snapshot changed = Agendas();
    const std::string aside = Restore(runFolder_, {2026, 12, 14, 8, 0, 0});
    const backup::Manifest asideManifest = backup::ReadManifest(files_, aside);
    ASSERT_EQ(asideManifest.agendas.size(), 2u);
    EXPECT_EQ(asideManifest.agendas[0].name, text::Cz("První | firma"));
    EXPECT_EQ(asideManifest.files.size(), 7u);

    Restore(aside, {2026, 12, 14, 9, 0, 0});
    EXPECT_EQ(Agendas(), changed);
}

// A copy that failed in an earlier run, left in the agenda folder as ADRESARF.DAT.tmp, is one
// more file of the address book: backed up, moved aside and put back like the table itself.
TEST_F(RestoreTest, ALeftoverTemporaryFileInTheAgendaComesBackToo) {
    Write("AGENDA.001/ADRESARF.DAT.tmp", "leftover");
    const std::string runFolder = BackUp({2026, 12, 13, 5, 0, 0});
    const Snapshot backedUp = Agendas();
    ChangeTables();
    Write("AGENDA.001/ADRESARF.DAT.tmp", "changed leftover");
    const std::string aside = Restore(runFolder, {2026, 12, 14, 8, 0, 0});

    Snapshot expected = backedUp;
    expected["AGENDA.001/BANKY.DAT"] = Agendas().at("AGENDA.001/BANKY.DAT");
    EXPECT_EQ(Agendas(), expected);
    EXPECT_EQ(Read(Relative(aside) + "Agenda.001/ADRESARF.DAT.tmp"), "changed leftover");
}

TEST_F(RestoreTest, AStepThatFailsPutsTheAgendaBackAsItWas) {
    struct Case {
        const char* name;
        // The rename that fails: of a copy into place, or of a present file aside.
        const char* pathEnd;
    } cases[] = {
        {"a copy cannot be put in place", "AGENDA.001/ADUCBAN.MEM.1.tmp"},
        {"the index cannot be moved aside", "AGENDA.001/ADUCBAN.IDX"},
    };
    ChangeTables();
    const Snapshot changed = Agendas();
    const backup::CheckedBackup checked = backup::CheckBackup(files_, runFolder_);
    const std::string aside = backup::AsideFolder(runFolder_, {2026, 12, 14, 8, 0, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backup::Manifest asideManifest;
        FailingStore store;
        store.Inject(FailingStore::Fault::Rename, c.pathEnd);
        EXPECT_THROW(backup::RestoreAgenda(store, checked, "001", aside, asideManifest),
                     backup::FileError);
        EXPECT_TRUE(Temporaries().empty());

        // Every table file is back where it was, and the aside folder lists none of them.
        EXPECT_EQ(Agendas(), changed);
        EXPECT_TRUE(asideManifest.files.empty());
        EXPECT_TRUE(asideManifest.agendas.empty());
        EXPECT_TRUE(backup::ReadManifest(files_, aside).files.empty());
    }
}

}  // namespace
