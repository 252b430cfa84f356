// Every call of a clean run made to fail in turn: whatever the component does at any point, the
// window stays usable, no table stays open, no record is left other than before or after, and a
// following run finishes the work.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::kAccounts;
using pass_testing::kDone;
using pass_testing::kFirms;
using pass_testing::kStopped;
using pass_testing::Script;
using pass_testing::TableDumps;
using pass_testing::TextSpy;

enum class Fault { Raises, Fails };

struct FaultPosition {
    Fault fault;
    // Counted from 1 over the calls of the clean run.
    std::size_t call;
    std::string name;
};

class FaultSweepTest : public pass_testing::PassTest {
  protected:
    void SetUp() override {
        PassTest::SetUp();
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Native(""))) {
            if (entry.is_regular_file()) {
                files_[entry.path()] = engine::ReadSystemFile(entry.path()).value_or("");
            }
        }
    }

    void TearDown() override {
        status_.reset();
        PassTest::TearDown();
    }

    // Puts the data folder back as it was made and presses Finish on a new window, with the
    // component answering as `script` says; at most one box is shown and answered.
    void RunFromTheStart(const Script& answers) {
        for (const auto& [path, bytes] : files_) std::ofstream(path, std::ios::binary) << bytes;
        services.messages.clear();
        services.errorReports.clear();
        script = {};
        // The spy watches the window about to be replaced.
        status_.reset();
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        script = answers;
        status_ = std::make_unique<TextSpy>(form->lblStatus);
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});
        services.messageAnswers.clear();
    }

    // Every table holds as many rows as before, each as before the run or as after a clean one.
    void ExpectEachRowBeforeOrAfter(const TableDumps& before, const TableDumps& after) const {
        const TableDumps now = DumpAll();
        ASSERT_EQ(now.size(), before.size());
        for (const auto& [table, rows] : now) {
            const std::vector<std::string>& was = before.at(table);
            const std::vector<std::string>& clean = after.at(table);
            ASSERT_EQ(rows.size(), was.size()) << table;
            for (std::size_t row = 0; row < rows.size(); ++row) {
                EXPECT_TRUE(rows[row] == was[row] || rows[row] == clean[row])
                    << table << " row " << row << ": " << rows[row];
            }
        }
    }

    std::string LastStatus() const { return status_->texts.empty() ? "" : status_->texts.back(); }

    std::map<std::filesystem::path, std::string> files_;
    std::unique_ptr<TextSpy> status_;
};

bool CanFail(const std::string& call) {
    for (const char* name : {"Open ", "Save", "SetIndex ", "Delete"}) {
        if (call.starts_with(name)) return true;
    }
    return false;
}

TEST_F(FaultSweepTest, AnyCallThatFailsLeavesTheBooksWholeAndTheWindowUsable) {
    const TableDumps before = DumpAll();
    ASSERT_NO_FATAL_FAILURE(RunFromTheStart({}));
    ASSERT_EQ(LastStatus(), kDone);
    const std::vector<std::string> cleanCalls = script.calls;
    const TableDumps clean = DumpAll();
    ASSERT_NE(before, clean);

    std::vector<FaultPosition> positions;
    for (std::size_t call = 1; call <= cleanCalls.size(); ++call) {
        positions.push_back({Fault::Raises, call, cleanCalls[call - 1]});
        if (CanFail(cleanCalls[call - 1])) {
            positions.push_back({Fault::Fails, call, cleanCalls[call - 1]});
        }
    }
    for (const FaultPosition& position : positions) {
        SCOPED_TRACE((position.fault == Fault::Raises ? "raises at call " : "fails at call ") +
                     std::to_string(position.call) + ": " + position.name);
        Script answers;
        (position.fault == Fault::Raises ? answers.raiseAt : answers.failAt) = position.call;
        ASSERT_NO_FATAL_FAILURE(RunFromTheStart(answers));

        // A failed Delete keeps its row, which the walk meets again and deletes then: that run
        // completes.
        const bool completed = LastStatus() == kDone;
        if (completed) {
            EXPECT_EQ(position.fault, Fault::Fails);
            EXPECT_EQ(position.name, "Delete");
            EXPECT_EQ(DumpAll(), clean);
        } else {
            EXPECT_EQ(LastStatus(), kStopped);
            // One error box; an error raised in the pass has its report and then the box of what
            // the run left.
            const std::vector<std::string> heads = MessageHeads();
            if (services.errorReports.empty()) {
                EXPECT_EQ(heads.size(), 1u);
            } else {
                EXPECT_EQ(services.errorReports.size(), 1u);
                EXPECT_LE(heads.size(), 1u);
                for (const std::string& head : heads) {
                    EXPECT_TRUE(head.starts_with("Warning OK: Záměna byla zastavena.")) << head;
                }
            }
        }
        ExpectWindowUsable(!completed);
        ExpectNoTableOpen();
        ExpectEachRowBeforeOrAfter(before, clean);
        if (completed) continue;

        script.raiseAt.reset();
        script.failAt.reset();
        services.messages.clear();
        Finish({ui::kAnswerOk});
        // A run stopped after its last write leaves nothing for the next one to do.
        EXPECT_TRUE(LastStatus() == kDone || LastStatus() == "Nebylo nic změněno.") << LastStatus();
        EXPECT_EQ(DumpAll(), clean);
        ExpectNoTableOpen();
    }
}

}  // namespace
