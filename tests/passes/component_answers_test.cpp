// The pass against components that keep the contract but answer otherwise than ours, and against
// ones whose Delete fails: correct results where the contract holds, no endless walk where not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "passes/duplicate_removal.h"
#include "passes/whole_number.h"
#include "tableaccess/inprocess_connection.h"
#include "tests/passes/pass_fixture.h"
#include "tests/passes/recording_observer.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::DeleteBehaviour;
using pass_testing::kDone;
using pass_testing::kStopped;
using pass_testing::Rows;
using pass_testing::Script;
using pass_testing::TextSpy;

// KB01 becomes KB02: the second row then repeats the first, and the last row in index order
// ("kb02" sorts after "KB02") repeats the one before it.
const Rows kAccounts = {
    {"0", "1", "111", "KB01"}, {"0", "1", "111", "KB02"}, {"0", "2", "222", "KB02"},
    {"0", "3", "333", "KB02"}, {"0", "3", "333", "kb02"},
};
// "*" marks a row deleted in the dump: the second row and the last one, which repeat the row
// before them in index order.
const std::vector<std::string> kDeduplicated = {"0|1|111|KB02", "*0|1|111|KB02", "0|2|222|KB02",
                                                "0|3|333|KB02", "*0|3|333|kb02"};
// Every code changed and nothing deleted, the outcome when a Delete fails or does nothing.
const std::vector<std::string> kAllKept = {"0|1|111|KB02", "0|1|111|KB02", "0|2|222|KB02",
                                           "0|3|333|KB02", "0|3|333|kb02"};

struct AnswerCase {
    const char* name;
    // Sets how the scripted component answers before the run; `completed` chooses between the done
    // box and the delete-error box.
    std::function<void(Script&)> answers;
    std::vector<std::string> accountsAfter;
    bool completed;
};

// gtest prints the parameter by its name instead of by its bytes.
void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class ComponentAnswersTest : public pass_testing::PassTest,
                             public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ComponentAnswersTest, RemovalEndsWithTheRowsItShouldLeave) {
    const AnswerCase& c = GetParam();
    MakeFolder({{"001", "Alfa", Rows{{"0800", "Česká spořitelna", "Dodavatel", "1"}}, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    // Applied before the snapshot and the run, so every call the pass makes meets these answers.
    c.answers(script);
    TakeSnapshot();
    TextSpy status(form->lblStatus);
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    const std::string expectedMessage = c.completed
                                            ? std::string("Information OK: ") + kDone
                                            : "Error OK: Nastala chyba při mazání záznamu v " +
                                                  TablePath(AccountsTable("001")) + ".DAT";
    EXPECT_EQ(MessageHeads(), std::vector<std::string>{expectedMessage});
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(status.texts.back(), c.completed ? kDone : kStopped);
    ExpectTables({{AccountsTable("001"), c.accountsAfter}});
    ExpectNoTableOpen();
    // Only the first report's text is printed, and only when one exists.
    EXPECT_TRUE(services.errorReports.empty())
        << text::ToUtf8(services.errorReports.empty() ? "" : services.errorReports[0].text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentAnswersTest,
    ::testing::Values(
        AnswerCase{"DeleteAndNextAnswerZero", [](Script&) {}, kDeduplicated, true},
        AnswerCase{"DeleteAndNextAnswerMinusOne", [](Script& s) { s.rowFollows = -1; },
                   kDeduplicated, true},
        AnswerCase{"DeleteAndNextAnswerTwo", [](Script& s) { s.rowFollows = 2; }, kDeduplicated,
                   true},
        AnswerCase{"RecordCountWithDeletedRows",
                   [](Script& s) { s.recordCount = [](long live) { return live + 7; }; },
                   kDeduplicated, true},
        AnswerCase{"TextsWithTheirBlanksAndNumbersWithDecimals",
                   [](Script& s) { s.formatValue = pass_testing::PaddedAndWithDecimals; },
                   kDeduplicated, true},
        AnswerCase{"FailedDeleteAnswersZeroAndKeepsTheRow",
                   [](Script& s) {
                       s.deleteBehaviour = DeleteBehaviour::FailsKeepingTheRow;
                       s.failedDeleteResult = 0;
                   },
                   kAllKept, false},
        AnswerCase{"FailedDeleteAnswersTwoAndKeepsTheRow",
                   [](Script& s) {
                       s.deleteBehaviour = DeleteBehaviour::FailsKeepingTheRow;
                       s.failedDeleteResult = 2;
                   },
                   kAllKept, false},
        AnswerCase{"FailedDeleteAnswersMinusOneWhileNextAnswersMinusOne",
                   [](Script& s) {
                       s.rowFollows = -1;
                       s.deleteBehaviour = DeleteBehaviour::FailsKeepingTheRow;
                       s.failedDeleteResult = -1;
                   },
                   kAllKept, false},
        // Nothing tells such a Delete from one that worked: the walk ends, the rows stay.
        AnswerCase{"DeleteMovesOnWithoutDeleting",
                   [](Script& s) { s.deleteBehaviour = DeleteBehaviour::MovesOnWithoutDeleting; },
                   kAllKept, true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

struct NumberCase {
    const char* text;
    std::optional<std::int32_t> number;
};

// Surrounding blanks, one sign, and a decimal point or comma followed only by zeros are accepted,
// within the 32-bit range. "12,00" gives 12, but "1,05" is refused, and "2147483648", one past the
// maximum, gives nullopt. The minimum is written as -2147483647 - 1 because 2147483648 does not
// fit in an int.
TEST(WholeNumberTest, AcceptsTheFormsAComponentMayGiveAndNothingElse) {
    const NumberCase cases[] = {
        {"0", 0},
        {" 0", 0},
        {"+1", 1},
        {"-0", 0},
        {"1.0", 1},
        {"12,00", 12},
        {"   1.00", 1},
        {"7.", 7},
        {"\t-12 ", -12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"1.5", std::nullopt},
        {"1,05", std::nullopt},
        {"1.0.0", std::nullopt},
        {".00", std::nullopt},
        {"x", std::nullopt},
        {"1x", std::nullopt},
        {"1 2", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(passes::WholeNumber(c.text), c.number) << '"' << c.text << '"';
    }
}

class RemovalCountTest : public ::testing::Test {
  protected:
    testing_support::TestDataFolder folder;
};

// A row whose kind and partner are not both whole numbers is kept and counted as skipped: two with
// an empty kind, two with partner "1.5", two with kind "x" and the last one make 7. "0.00"/" 5"
// and "0.00"/"5,0" both read as 0 and 5, so the second of them is deleted along with the second
// "0|1|111" row, making 2.
TEST_F(RemovalCountTest, RowsWithoutWholeKindOrPartnerSurviveAndAreCounted) {
    folder.AddTable("ADUCBAN", pass_testing::kTextNumberFields,
                    {{"0", "1", "111", "KB02"},
                     {"0", "1", "111", "KB02"},
                     {"", "2", "222", "KB02"},
                     {"", "2", "222", "KB02"},
                     {"0", "1.5", "333", "KB02"},
                     {"0", "1.5", "333", "KB02"},
                     {"x", "4", "444", "KB02"},
                     {"x", "4", "444", "KB02"},
                     {"0.00", " 5", "555", "KB02"},
                     {"0.00", "5,0", "555", "KB02"},
                     {"1.5", "", "666", "KB02"}});
    tableaccess::TBFTable table(std::make_unique<tableaccess::InProcessConnection>());
    ASSERT_TRUE(table.OpenAndMark(folder.DataPath() + "ADUCBAN"));
    // The walk follows this index, so rows that repeat each other come next to each other.
    ASSERT_EQ(table.SetIndex("Druh+CisPartn+Ucet+KodBanky"), tableaccess::kSuccess);
    data::MemTable seenKeys(passes::SeenKeyColumns());
    passes::DuplicateRule rule(seenKeys);
    const passes::CodeMatch codes("KB01", "KB02");

    pass_testing::RecordingObserver observer;
    // The total of 11 is every row, so progress has to end at 11 of 11 even with rows skipped.
    passes::ProgressCounter progress(observer, 11);
    const passes::RemovalOutcome outcome = passes::RemoveDuplicateAccounts(
        table, rule, codes, table.RecordCount(), progress, observer);
    table.CloseIfOpen();

    EXPECT_TRUE(outcome.completed);
    EXPECT_EQ(observer.progress.back(), std::make_pair(11L, 11L));
    EXPECT_EQ(outcome.deleted, 2);
    EXPECT_EQ(outcome.skipped, 7);
    EXPECT_EQ(folder.Dump("ADUCBAN"),
              (std::vector<std::string>{"0|1|111|KB02", "*0|1|111|KB02", "|2|222|KB02",
                                        "|2|222|KB02", "0|1.5|333|KB02", "0|1.5|333|KB02",
                                        "x|4|444|KB02", "x|4|444|KB02", "0.00| 5|555|KB02",
                                        "*0.00|5,0|555|KB02", "1.5||666|KB02"}));
}

TEST_F(RemovalCountTest, WalkThatNeverEndsStopsAfterOneStepMoreThanTheTableHasRows) {
    folder.AddTable("ADUCBAN", pass_testing::kAccountFields,
                    {{"0", "1", "111", "KB02"}, {"0", "2", "222", "KB02"}});
    Script script;
    // A broken component whose walk starts over instead of saying that no row follows.
    class EndlessWalk : public pass_testing::ScriptedConnection {
      public:
        using ScriptedConnection::ScriptedConnection;
        // Always answers 0, and starts the walk over at First instead of saying that no row
        // follows.
        long Next() override {
            if (ScriptedConnection::Next() == tableaccess::kNoRecordFollows) First();
            return 0;
        }
    };
    tableaccess::TBFTable table(std::make_unique<EndlessWalk>(
        std::make_unique<tableaccess::InProcessConnection>(), script));
    ASSERT_TRUE(table.OpenAndMark(folder.DataPath() + "ADUCBAN"));
    data::MemTable seenKeys(passes::SeenKeyColumns());
    passes::DuplicateRule rule(seenKeys);
    const passes::CodeMatch codes("KB01", "KB02");
    // Cleared after opening, so the count below covers the walk alone.
    script.calls.clear();

    pass_testing::RecordingObserver observer;
    passes::ProgressCounter progress(observer, 2);
    const passes::RemovalOutcome outcome =
        passes::RemoveDuplicateAccounts(table, rule, codes, 2, progress, observer);

    EXPECT_FALSE(outcome.completed);
    // With 2 rows the walk gives up after 3 Next calls, reports not completed, and deletes
    // nothing.
    EXPECT_EQ(std::count(script.calls.begin(), script.calls.end(), "Next"), 3);
    table.CloseIfOpen();
    EXPECT_EQ(folder.Dump("ADUCBAN"), (std::vector<std::string>{"0|1|111|KB02", "0|2|222|KB02"}));
}

using EmptyAccountsTest = pass_testing::PassTest;

TEST_F(EmptyAccountsTest, TableWithoutRecordsIsNeitherWalkedNorChanged) {
    MakeFolder({{"001", "Alfa", Rows{{"KB01", "Stará", "Firma", "1"}}, Rows{}}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    TakeSnapshot();
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    EXPECT_EQ(MessageHeads(), std::vector<std::string>{std::string("Information OK: ") + kDone});
    ExpectTables({{pass_testing::FirmsTable("001"), {"KB02|Nová banka|Firma|1"}}});
    // The pass opens the table last, and closes it again unwalked.
    ASSERT_GE(script.calls.size(), 4u);
    // The last four calls show the empty table opened, indexed and counted, then closed without
    // any First or Next.
    EXPECT_EQ(
        std::vector<std::string>(script.calls.end() - 4, script.calls.end()),
        (std::vector<std::string>{"Open " + TablePath(AccountsTable("001")),
                                  "SetIndex Druh+CisPartn+Ucet+KodBanky", "RecordCount", "Close"}));
    ExpectNoTableOpen();
}

}  // namespace
