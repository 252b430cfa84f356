#include "data/backup/table_backup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "data/backup/file_digest.h"
#include "data/backup/run_folder.h"
#include "data/backup/sha256.h"
#include "tests/backup/agenda_fixture.h"
#include "tests/support/failing_store.h"
#include "text/ansi_text.h"

namespace {

using backup_test::Snapshot;
using test_support::FailingStore;
using Op = FailingStore::Op;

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
        return Listed(backup::BackUpTables(files_, DataPath(), runFolder_, exts_));
    }

    // The relative paths of the files, sorted, each checked against its source's size and digest.
    std::vector<std::string> Listed(const std::vector<backup::BackedUpFile>& files) const {
        std::vector<std::string> relative;
        for (const backup::BackedUpFile& file : files) {
            const std::string source = Read(text::ToUtf8(file.relative));
            relative.push_back(file.relative);
            EXPECT_EQ(file.size, source.size()) << file.relative;
            EXPECT_EQ(file.sha256, backup::Sha256Hex(source)) << file.relative;
        }
        std::sort(relative.begin(), relative.end());
        return relative;
    }

    // What the run folder should hold after a backup of the fixture's tables: each one in
    // Agenda.<Ext>, named and filled as its source.
    Snapshot FullBackup(const Snapshot& sources) const {
        Snapshot expected;
        for (const std::string& table : tables_) {
            const std::string name = table.substr(table.find('/') + 1);
            expected["Agenda." + table.substr(7, 3) + "/" + name] = sources.at(table);
        }
        return expected;
    }

    // Every file and folder under the run folder.
    std::vector<std::string> InRunFolder() const {
        std::vector<std::string> found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(Native(Relative(runFolder_)))) {
            found.push_back(entry.path().string());
        }
        return found;
    }

    // Back to the empty run folder the fixture made.
    void EmptyRunFolder() {
        std::filesystem::remove_all(Native(Relative(runFolder_)));
        files_.CreateFolders(runFolder_);
    }

    backup::FileStore& files_ = backup::SystemFileStore();
    std::string runFolder_;
};

TEST_F(TableBackupTest, CopiesTheTablesOfTheAgendasAndTouchesNothingElse) {
    const Snapshot before = Take();
    EXPECT_EQ(BackedUp(), tables_);
    EXPECT_EQ(Take(Relative(runFolder_)), FullBackup(before));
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
    const std::string copy = runFolder_ + "Agenda.002/aducban.dat.1.tmp";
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
         [](FailingStore& s) { s.Inject(FailingStore::Fault::Write, "aducban.dat.1.tmp"); },
         failed + copy + denied},
        {"copy differs",
         [](FailingStore& s) { s.Inject(FailingStore::Fault::CorruptWrite, "aducban.dat.1.tmp"); },
         failed + copy + text::Cz(": kopie se liší od originálu. Záměna nebyla provedena.")},
        {"failing rename",
         [](FailingStore& s) { s.Inject(FailingStore::Fault::Rename, "aducban.dat.1.tmp"); },
         failed + copy + denied},
    };
    const Snapshot before = Take();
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
        EXPECT_EQ(InRunFolder(), std::vector<std::string>{}) << c.what;
        EXPECT_EQ(Temporaries(), std::vector<std::string>{}) << c.what;
        EmptyRunFolder();
    }
}

// Leftovers of an earlier run beside the target keep their names and bytes; the copy takes a
// name that none of them has.
TEST_F(TableBackupTest, CopyVerifiedLeavesLeftoversBesideItsTargetAlone) {
    const std::string run = Relative(runFolder_);
    Write(run + "x.dat.tmp", "leftover");
    Write(run + "x.dat.1.tmp", "leftover 1");
    const std::string from = Path("AGENDA.001/ADRESARF.DAT");
    backup::CopyVerified(files_, from, runFolder_ + "x.dat");
    EXPECT_EQ(Read(run + "x.dat"), Contents("AGENDA.001/ADRESARF.DAT"));
    EXPECT_EQ(Read(run + "x.dat.tmp"), "leftover");
    EXPECT_EQ(Read(run + "x.dat.1.tmp"), "leftover 1");
    EXPECT_EQ(Take(run).size(), 3u);
}

// A file of two and a half chunks is written in three pieces and comes out whole.
TEST_F(TableBackupTest, CopyVerifiedStreamsAFileLargerThanAChunk) {
    std::string bytes(backup::kChunkSize * 5 / 2, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 131 / 7);
    Write("AGENDA.001/ADRESARF.DAT", bytes);
    FailingStore store;
    const backup::BackedUpFile copied =
        backup::CopyVerified(store, Path("AGENDA.001/ADRESARF.DAT"), runFolder_ + "x.dat");
    EXPECT_EQ(store.Calls(Op::Write), 3);
    EXPECT_EQ(copied.size, bytes.size());
    EXPECT_EQ(copied.sha256, backup::Sha256Hex(bytes));
    EXPECT_EQ(Read(Relative(runFolder_) + "x.dat"), bytes);
}

// A copy that failed in an earlier run, left in the agenda folder, is backed up as one more file
// of the address book, beside the table itself.
TEST_F(TableBackupTest, ALeftoverTemporaryFileInTheAgendaIsBackedUpToo) {
    Write("AGENDA.001/ADRESARF.DAT.tmp", "leftover");
    const Snapshot before = Take();
    std::vector<std::string> expected = tables_;
    expected.push_back("AGENDA.001/ADRESARF.DAT.tmp");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(BackedUp(), expected);
    Snapshot full = FullBackup(before);
    full["Agenda.001/ADRESARF.DAT.tmp"] = before.at("AGENDA.001/ADRESARF.DAT.tmp");
    EXPECT_EQ(Take(Relative(runFolder_)), full);
}

TEST_F(TableBackupTest, AnAgendaThatCannotBeListedStopsTheBackup) {
    const Snapshot before = Take();
    FailingStore store;
    // The first listing is of AGENDA.001, the second of AGENDA.002.
    store.FailAt(Op::List, 2);
    try {
        backup::BackUpTables(store, DataPath(), runFolder_, exts_);
        ADD_FAILURE() << "no error";
    } catch (const backup::BackupError& error) {
        EXPECT_EQ(std::string(error.what()),
                  text::Cz("Zálohu se nepodařilo vytvořit: ") + Path("AGENDA.002/") + ": " +
                      FailingStore::SystemText() + text::Cz(". Záměna nebyla provedena."));
    }
    EXPECT_EQ(InRunFolder(), std::vector<std::string>{});
    EXPECT_EQ(Take(), before);
}

// A rename that says it worked while the file went astray, as a faulty network share might; no
// file is lost when `lost` is empty.
class LosingStore : public FailingStore {
  public:
    explicit LosingStore(std::string lost) : lost_(std::move(lost)) {}
    void Rename(const std::string& from, const std::string& to) override {
        FailingStore::Rename(from, to);
        if (!lost_.empty() && to.ends_with(lost_)) FailingStore::RemoveFileIfPossible(to);
    }

  private:
    std::string lost_;
};

TEST_F(TableBackupTest, ABackupWithoutATableTheRunWritesIsRefused) {
    struct Case {
        const char* what;
        // The data folder file to remove first, if any, and the copy that goes astray.
        const char* removed;
        const char* lost;
        const char* message;
    };
    const Case cases[] = {
        {"agenda without an address book", "AGENDA.002/ADRESARF.DAT", "",
         "Záloha agendy AGENDA.002 neobsahuje tabulku ADRESARF.DAT. Záměna nebyla provedena."},
        {"address book lost", "", "Agenda.001/ADRESARF.DAT",
         "Záloha agendy AGENDA.001 neobsahuje tabulku ADRESARF.DAT. Záměna nebyla provedena."},
        // The table's name in lower case in its folder is the same table.
        {"bank accounts lost", "", "Agenda.002/aducban.dat",
         "Záloha agendy AGENDA.002 neobsahuje tabulku ADUCBAN.DAT. Záměna nebyla provedena."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.removed != '\0') std::filesystem::remove(Native(c.removed));
        const Snapshot before = Take();
        LosingStore store(c.lost);
        try {
            backup::BackUpTables(store, DataPath(), runFolder_, exts_);
            ADD_FAILURE() << "no error";
        } catch (const backup::BackupError& error) {
            EXPECT_EQ(std::string(error.what()), text::Cz(c.message));
        }
        EXPECT_EQ(InRunFolder(), std::vector<std::string>{});
        EXPECT_EQ(Take(), before);
        if (*c.removed != '\0') Write(c.removed, Contents(c.removed));
    }
}

// Each step of each kind fails in turn, with the system's refusal and with memory running out:
// afterwards the run folder holds either the whole backup or nothing, no temporary file is left
// anywhere, and the sources are as they were.
TEST_F(TableBackupTest, AFaultAtAnyStepLeavesTheWholeBackupOrNothing) {
    const Snapshot before = Take();
    for (const Op kind : FailingStore::kAllOps) {
        for (const bool badAlloc : {false, true}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(kind) << ", call " << n
                                                << (badAlloc ? ", bad_alloc" : ""));
                FailingStore store;
                store.FailAt(kind, n, badAlloc);
                bool failed = true;
                try {
                    EXPECT_EQ(Listed(backup::BackUpTables(store, DataPath(), runFolder_, exts_)),
                              tables_);
                    failed = false;
                } catch (const backup::BackupError&) {
                    EXPECT_FALSE(badAlloc);
                } catch (const std::bad_alloc&) {
                    EXPECT_TRUE(badAlloc);
                }
                // A removal that fails is not reported; every other fault stops the backup.
                if (kind != Op::Delete) {
                    EXPECT_EQ(failed, store.Fired());
                }
                if (failed) {
                    EXPECT_EQ(InRunFolder(), std::vector<std::string>{});
                } else {
                    EXPECT_EQ(Take(Relative(runFolder_)), FullBackup(before));
                }
                EXPECT_EQ(Temporaries(), std::vector<std::string>{});
                EXPECT_EQ(Take(), before);
                EmptyRunFolder();
                if (!store.Fired()) break;
                ASSERT_LT(n, 1000) << "the backup never ends";
            }
        }
    }
}

}  // namespace
