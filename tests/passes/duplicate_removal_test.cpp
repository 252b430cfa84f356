#include <gtest/gtest.h>

#include <algorithm>

#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::FirmsTable;
using pass_testing::Rows;

// An agenda's bank accounts (Druh, CisPartn, Ucet, KodBanky) before and after a pass that turns
// KB01 into KB02.
struct DuplicateCase {
    const char* name;
    Rows accounts;
    std::vector<std::string> after;
};

class DuplicateRemovalTest : public pass_testing::PassTest,
                             public ::testing::WithParamInterface<DuplicateCase> {};

TEST_P(DuplicateRemovalTest, KeepsTheFirstAccountOfEachPartnerInIndexOrder) {
    const DuplicateCase& c = GetParam();
    MakeFolder({{"001", "Alfa", Rows{}, c.accounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    TakeSnapshot();
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    // Without a code to replace or a repeat to delete, there is nothing to do.
    const bool changes = std::any_of(c.after.begin(), c.after.end(),
                                     [](const std::string& row) { return row.starts_with("*"); }) ||
                         std::any_of(c.accounts.begin(), c.accounts.end(),
                                     [](const auto& row) { return row[3] == "KB01"; });
    EXPECT_EQ(MessageHeads(),
              std::vector<std::string>{changes ? "Information OK: Operace byla dokončena."
                                               : "Information OK: V žádné z vybraných agend se "
                                                 "nevyskytuje kód banky KB01 ani duplicitní "
                                                 "bankovní účty. Nebylo nic změněno."});
    ExpectTables({{AccountsTable("001"), c.after}});
    ExpectNoTableOpen();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DuplicateRemovalTest,
    ::testing::Values(
        // "KB02" sorts before "kb02" and "ABC" before "abc": the later one in index order goes,
        // though it comes first in the file.
        DuplicateCase{"CaseOfLettersMakesARepeat",
                      {{"0", "1", "111", "kb02"},
                       {"0", "1", "111", "KB02"},
                       {"0", "2", "abc", "0100"},
                       {"0", "2", "ABC", "0100"}},
                      {"*0|1|111|kb02", "0|1|111|KB02", "*0|2|abc|0100", "0|2|ABC|0100"}},
        // The values are taken as they stand. (A trailing blank is the field's padding here and is
        // not stored apart; a trailing tab is.)
        DuplicateCase{
            "BlanksAndTabsAroundMakeNoRepeat",
            {{"0", "1", "111", "KB02"},
             {"0", "1", " 111", "KB02"},
             {"0", "1", "111", " KB02"},
             {"0", "1", "111\t", "KB02"},
             {"0", "1", "111", "KB02\t"}},
            {"0|1|111|KB02", "0|1| 111|KB02", "0|1|111| KB02", "0|1|111\t|KB02", "0|1|111|KB02\t"}},
        DuplicateCase{
            "OtherPartnersKeepTheirRows",
            {{"0", "1", "111", "KB02"}, {"0", "2", "111", "KB02"}, {"0", "3", "111", "KB02"}},
            {"0|1|111|KB02", "0|2|111|KB02", "0|3|111|KB02"}},
        DuplicateCase{
            "OtherKindsAreNeverDeleted",
            {{"1", "1", "111", "KB02"},
             {"1", "1", "111", "KB02"},
             {"0", "1", "111", "KB02"},
             {"2", "1", "111", "KB01"},
             {"2", "1", "111", "KB02"}},
            {"1|1|111|KB02", "1|1|111|KB02", "0|1|111|KB02", "2|1|111|KB02", "2|1|111|KB02"}},
        DuplicateCase{"ThreeEqualRowsKeepTheFirst",
                      {{"0", "1", "111", "KB02"},
                       {"0", "1", "222", "KB02"},
                       {"0", "1", "111", "KB02"},
                       {"0", "1", "111", "KB02"}},
                      {"0|1|111|KB02", "0|1|222|KB02", "*0|1|111|KB02", "*0|1|111|KB02"}},
        // The walk ends with the Delete of the last row in index order.
        DuplicateCase{
            "LastRowIsARepeat",
            {{"0", "9", "999", "KB02"}, {"0", "1", "111", "KB02"}, {"0", "9", "999", "KB02"}},
            {"0|9|999|KB02", "0|1|111|KB02", "*0|9|999|KB02"}},
        DuplicateCase{
            "RepeatFromBeforeWithAnUnrelatedCodeGoes",
            {{"0", "1", "555", "0300"}, {"0", "1", "555", "0300"}, {"0", "1", "555", "0301"}},
            {"0|1|555|0300", "*0|1|555|0300", "0|1|555|0301"}},
        // Old and new code of one account become equal keys, which keep the order of the file.
        DuplicateCase{"OldAndNewCodeOfOneAccountLeaveTheFirst",
                      {{"0", "1", "111", "KB02"},
                       {"0", "1", "111", "KB01"},
                       {"0", "2", "222", "KB01"},
                       {"0", "2", "222", "KB02"}},
                      {"0|1|111|KB02", "*0|1|111|KB02", "0|2|222|KB02", "*0|2|222|KB02"}}),
    [](const ::testing::TestParamInfo<DuplicateCase>& info) { return info.param.name; });

}  // namespace
