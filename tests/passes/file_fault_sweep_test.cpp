// Every file operation of a whole run with backup made to fail in turn, and made to run out of
// memory in turn: whatever fails, each table is as before the run or as a clean run leaves it
// with its backup where the box says, every manifest left is one the restore takes, no temporary
// file is left, and the last box tells what happened.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "data/backup/restore.h"
#include "tests/passes/pass_fixture.h"
#include "tests/support/failing_store.h"

namespace {

using pass_testing::kAccounts;
using pass_testing::kDone;
using pass_testing::kFirms;
using pass_testing::kStopped;
using test_support::FailingStore;
using Files = std::map<std::string, std::string>;

class FileFaultSweepTest : public pass_testing::PassTest {
  protected:
    void SetUp() override {
        PassTest::SetUp();
        MakeFolder({{"001", "Alfa", kFirms, kAccounts},
                    {"002", "Beta", kFirms, kAccounts},
                    {"003", "Gama", kFirms, kAccounts}});
        original_ = DataFiles();
    }

    void TearDown() override {
        form.reset();
        files = nullptr;
        PassTest::TearDown();
    }

    // The data folder as it was made, and Finish pressed on a new window over `store`, whose
    // counts start with the press.
    void RunFromTheStart(FailingStore& store, FailingStore::Op op, int n, bool badAlloc) {
        form.reset();
        std::filesystem::remove_all(folder.Native("Zálohy záměny kódů"));
        for (const auto& [path, bytes] : original_) {
            std::ofstream(folder.Native(path), std::ios::binary | std::ios::trunc) << bytes;
        }
        services.messages.clear();
        services.errorReports.clear();
        files = &store;
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        FillCodes("KB01", "KB02", "Nová banka");
        store.ResetCounts();
        store.FailAt(op, n, badAlloc);
        Finish({ui::kAnswerOk});
        services.messageAnswers.clear();
    }

    // What the last box said, "report: " for the default error report.
    std::string LastBox() const {
        if (!services.errorReports.empty() && MessageLog().empty()) {
            return "report: " + text::ToUtf8(services.errorReports.back().text);
        }
        return MessageLog().empty() ? "" : MessageLog().back();
    }

    // Every manifest left is one the restore takes, and its backup holds the tables as they were.
    void ExpectEveryManifestRestorable() const {
        const std::filesystem::path backups = folder.Native("Zálohy záměny kódů");
        if (!std::filesystem::exists(backups)) return;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(backups)) {
            if (entry.path().filename() != "zaloha.ini") continue;
            const std::string run = text::Cz(entry.path().parent_path().string()) + "/";
            EXPECT_NO_THROW(backup::CheckBackup(backup::SystemFileStore(), run)) << run;
            for (const char* ext : {"001", "002", "003"}) {
                for (const char* table : {"ADRESARF.DAT", "ADUCBAN.DAT"}) {
                    const std::string agenda = std::string("AGENDA.") + ext + "/" + table;
                    EXPECT_EQ(engine::ReadSystemFile(entry.path().parent_path() /
                                                     (std::string("Agenda.") + ext) / table),
                              original_.at(agenda))
                        << agenda;
                }
            }
        }
    }

    Files original_;
};

TEST_F(FileFaultSweepTest, AnyFileOperationThatFailsLosesNothingAndSaysWhatHappened) {
    FailingStore clean;
    ASSERT_NO_FATAL_FAILURE(RunFromTheStart(clean, FailingStore::Op::List, 0, false));
    ASSERT_EQ(form->lblStatus.Text(), text::Cz(kDone));
    const Files after = DataFiles();
    ASSERT_NE(after, original_);

    int runs = 0;
    for (const FailingStore::Op op : FailingStore::kAllOps) {
        for (const bool badAlloc : {false, true}) {
            for (int n = 1;; ++n) {
                SCOPED_TRACE(std::string(FailingStore::Name(op)) +
                             (badAlloc ? " runs out of memory" : " fails") + " at call " +
                             std::to_string(n));
                FailingStore store;
                ASSERT_NO_FATAL_FAILURE(RunFromTheStart(store, op, n, badAlloc));
                if (!store.Fired()) break;
                ++runs;
                const std::string box = LastBox();
                const bool completed = form->lblStatus.Text() == text::Cz(kDone);
                if (completed) {
                    // The tables are changed: the box says so, and where their backup is.
                    EXPECT_EQ(DataFiles(), after);
                    EXPECT_NE(box.find("Operace byla dokončena."), std::string::npos) << box;
                    EXPECT_NE(box.find("Záloha a protokol: " + RunFolder()), std::string::npos)
                        << box;
                    // A record that failed is named in the same box.
                    const bool warned = box.starts_with("Warning OK: ");
                    EXPECT_EQ(warned, box.find("nepodařilo zapsat") != std::string::npos) << box;
                } else {
                    // Stopped before the first write: the tables are as they were.
                    EXPECT_EQ(form->lblStatus.Text(), text::Cz(kStopped));
                    EXPECT_EQ(DataFiles(), original_);
                    const bool said =
                        box.ends_with("Záměna nebyla provedena.") || box.starts_with("report: ");
                    EXPECT_TRUE(said) << box;
                    // Nor is anything left that could pass for a backup; only a removal that
                    // fails leaves its file.
                    if (op != FailingStore::Op::Delete) {
                        EXPECT_FALSE(std::filesystem::exists(folder.Native("Zálohy záměny kódů")));
                    }
                }
                ExpectNoTemporaryFile();
                ExpectEveryManifestRestorable();
                ExpectNoTableOpen();
            }
        }
    }
    EXPECT_GT(runs, 0);
}

}  // namespace
