#include "data/backup/table_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/backup/run_folder.h"
#include "data/backup/sha256.h"
#include "tests/backup/agenda_fixture.h"
#include "tests/support/failing_store.h"
#include "text/ansi_text.h"

namespace {

using test_support::FailingStore;

TEST(IsAgendaTableFileTest, TakesTheAddressBookAndBankAccountFilesOnly) {
    struct Case {
        const char* name;
        bool taken;
    };
    const Case cases[] = {
        {"ADRESARF.DAT", true},     {"adresarf.idx", true},
        {"ADUCBAN.DAT", true},      {"ADUCBAN.MEM", true},
        {"Aducban.Cdx", true},      {"ADRESARF", true},
        {"ADRESARF.DAT.BAK", true}, {"ADRESARF2.DAT", false},
        {"ADRESARFX", false},       {"BANKY.DAT", false},
        {"FIRMY.DAT", false},       {"XADUCBAN.DAT", false},
        {".ADRESARF", false},       {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(backup::IsAgendaTableFile(c.name), c.taken) << c.name;
}

class TableBackupTest : public backup_test::AgendaFolderTest {
  protected:
    void SetUp() override {
        AgendaFolderTest::SetUp();
        runFolder_ = backup::PlanRunFolder(files_, DataPath(), when_, "6100", "5500");
        backup::CreateRunFolder(files_, runFolder_);
    }

    std::vector<std::string> BackedUp() {
        std::vector<std::string> relative;
        for (const backup::BackedUpFile& file :
             backup::BackUpTables(files_, DataPath(), runFolder_, exts_)) {
            relative.push_back(file.relative);
            EXPECT_EQ(file.size, Contents(file.relative).size()) << file.relative;
            EXPECT_EQ(file.sha256, backup::Sha256Hex(Contents(file.relative))) << file.relative;
        }
        std::sort(relative.begin(), relative.end());
        return relative;
    }

    backup::FileStore& files_ = backup::SystemFileStore();
    std::string runFolder_;
};

TEST_F(TableBackupTest, CopiesTheTablesOfTheAgendasAndTouchesNothingElse) {
    const backup_test::Snapshot before = Take();
    EXPECT_EQ(BackedUp(), tables_);

    // Agenda.<Ext> in the run folder holds each table file, named and filled as its source.
    backup_test::Snapshot expected;
    for (const std::string& table : tables_) {
        const std::string name = table.substr(table.find('/') + 1);
        expected["Agenda." + table.substr(7, 3) + "/" + name] = before.at(table);
    }
    EXPECT_EQ(Take(Relative(runFolder_)), expected);
    EXPECT_EQ(Take(), before);
}

TEST_F(TableBackupTest, CopiesKeepTheTimesOfTheirSources) {
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400);
    std::filesystem::last_write_time(Native("AGENDA.002/ADRESARF.DAT"), old);
    BackedUp();
    EXPECT_EQ(
        std::filesystem::last_write_time(Native(Relative(runFolder_) + "Agenda.002/ADRESARF.DAT")),
        old);
}

TEST_F(TableBackupTest, CopyVerifiedGivesTheCopyTheSourcesTimes) {
    const std::string from = Path("AGENDA.001/ADRESARF.DAT");
    backup::FileTimes times = files_.Times(from);
    times.accessed = 1500000000ull * 1000000000ull + 123;
    times.written = 1400000000ull * 1000000000ull + 456;
    files_.SetTimes(from, times);

    const backup::BackedUpFile copied = backup::CopyVerified(files_, from, runFolder_ + "x.dat");
    EXPECT_EQ(files_.Times(runFolder_ + "x.dat"), times);
    EXPECT_EQ(copied.size, Contents("AGENDA.001/ADRESARF.DAT").size());
    EXPECT_EQ(copied.sha256, backup::Sha256Hex(Contents("AGENDA.001/ADRESARF.DAT")));
    EXPECT_EQ(Read(Relative(runFolder_) + "x.dat"), Contents("AGENDA.001/ADRESARF.DAT"));
}

TEST_F(TableBackupTest, CopyVerifiedNeverReplacesAFile) {
    Write(Relative(runFolder_) + "x.dat", "present");
    EXPECT_THROW(backup::CopyVerified(files_, Path("BANKY.DAT"), runFolder_ + "x.dat"),
                 backup::FileError);
    EXPECT_EQ(Read(Relative(runFolder_) + "x.dat"), "present");
    EXPECT_TRUE(Temporaries().empty());
}

TEST_F(TableBackupTest, ExactlyEnoughFreeSpaceSuffices) {
    std::uint64_t total = 0;
    for (const std::string& table : tables_) total += Contents(table).size();
    FailingStore store;
    store.SetFreeSpace(total);
    EXPECT_EQ(backup::BackUpTables(store, DataPath(), runFolder_, exts_).size(), tables_.size());
}

TEST_F(TableBackupTest, AFailureStopsTheBackupWithItsBoxText) {
    std::uint64_t total = 0;
    for (const std::string& table : tables_) total += Contents(table).size();
    const std::string copy = runFolder_ + "Agenda.002/aducban.dat.tmp";
    const std::string failed = text::Cz("Zálohu se nepodařilo vytvořit: ");
    const std::string denied =
        ": " + FailingStore::SystemText() + text::Cz(". Záměna nebyla provedena.");
    struct Case {
        const char* what;
        std::function<void(FailingStore&)> fault;
        std::string message;
    };
    const Case cases[] = {
        // The need is rounded up to whole megabytes, the free space down.
        {"too little space", [&](FailingStore& s) { s.SetFreeSpace(total - 1); },
         text::Cz("Na disku není dost místa pro zálohu (potřeba 1 MB, volno 0 MB). Záměna nebyla "
                  "provedena.")},
        {"unreadable source",
         [](FailingStore& s) { s.Inject(FailingStore::Fault::Read, "AGENDA.002/aducban.dat"); },
         failed + Path("AGENDA.002/aducban.dat") + denied},
        {"failing write",
         [](FailingStore& s) { s.Inject(FailingStore::Fault::Write, "aducban.dat.tmp"); },
         failed + copy + denied},
        {"copy differs",
         [](FailingStore& s) { s.Inject(FailingStore::Fault::CorruptWrite, "aducban.dat.tmp"); },
         failed + copy + text::Cz(": kopie se liší od originálu. Záměna nebyla provedena.")},
        {"failing rename",
         [](FailingStore& s) { s.Inject(FailingStore::Fault::Rename, "aducban.dat.tmp"); },
         failed + copy + denied},
    };
    const backup_test::Snapshot before = Take();
    for (const Case& c : cases) {
        FailingStore store;
        c.fault(store);
        try {
            backup::BackUpTables(store, DataPath(), runFolder_, exts_);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const backup::BackupError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
        EXPECT_EQ(Take(), before) << c.what;
        EXPECT_EQ(Temporaries(), std::vector<std::string>{}) << c.what;
        std::filesystem::remove_all(Native(Relative(runFolder_)));
        files_.CreateFolders(runFolder_);
    }
}

}  // namespace
