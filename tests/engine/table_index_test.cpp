#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace {

using engine::Table;
using engine_test::Walk;
using test_support::TempFolder;
using text::Cz;

class TableIndexTest : public testing::Test {
  protected:
    void Create(const std::vector<engine::FieldDef>& fields,
                const std::vector<std::vector<std::string>>& records) {
        engine::CreateTable(table_, fields, records);
        ASSERT_EQ(table.Open(table_), 0);
    }

    TempFolder folder_;
    std::filesystem::path table_ = folder_.Path() / "ADUCBAN";
    Table table;
};

TEST_F(TableIndexTest, NumbersGoByValueWithEmptyFirst) {
    Create({{"Id", 'C', 2}, {"Cislo", 'N', 5}},
           {{"a", "10"}, {"b", "9"}, {"c", "-3"}, {"d", ""}, {"e", "100"}, {"f", "-20"}});
    ASSERT_EQ(table.SetIndex("Cislo"), 0);
    EXPECT_EQ(Walk(table, "Cislo"), (std::vector<std::string>{"", "-20", "-3", "9", "10", "100"}));
}

TEST_F(TableIndexTest, TextsGoByTheirBytes) {
    Create({{"Text", 'C', 3}}, {{"b"}, {Cz("č")}, {"a"}, {"B"}, {"ab"}, {""}});
    ASSERT_EQ(table.SetIndex("Text"), 0);
    EXPECT_EQ(Walk(table, "Text"), (std::vector<std::string>{"", "B", "a", "ab", "b", Cz("č")}));
}

TEST_F(TableIndexTest, FieldsGoInTurnAndEqualKeysKeepPhysicalOrder) {
    Create({{"Druh", 'N', 2},
            {"CisPartn", 'N', 6},
            {"Ucet", 'C', 10},
            {"KodBanky", 'C', 4},
            {"Id", 'N', 3}},
           {{"0", "20", "111", "0100", "1"},
            {"1", "5", "111", "0100", "2"},
            {"0", "5", "222", "0100", "3"},
            {"0", "20", "111", "0100", "4"},
            {"0", "5", "111", "0300", "5"},
            {"0", "5", "111", "0100", "6"},
            {"0", "5", "111", "0300", "7"}});
    ASSERT_EQ(table.SetIndex("Druh+CisPartn+Ucet+KodBanky"), 0);
    EXPECT_EQ(Walk(table, "Id"), (std::vector<std::string>{"6", "5", "7", "3", "1", "4", "2"}));
}

TEST_F(TableIndexTest, SetIndexStartsTheWalkAtTheFirstRecordOfTheIndex) {
    Create({{"Kod", 'C', 4}}, {{"0300"}, {"0100"}});
    ASSERT_EQ(table.SetIndex("Kod"), 0);
    EXPECT_EQ(table.GetValue("Kod"), "0100");
}

TEST_F(TableIndexTest, NamesIgnoreCaseAndBlanksAroundThem) {
    Create({{"Druh", 'N', 2}, {"Kod", 'C', 4}}, {{"2", "a"}, {"1", "b"}, {"1", "a"}});
    ASSERT_EQ(table.SetIndex(" druh + KOD "), 0);
    EXPECT_EQ(Walk(table, "Kod"), (std::vector<std::string>{"a", "b", "a"}));
    EXPECT_EQ(Walk(table, "Druh"), (std::vector<std::string>{"1", "1", "2"}));
}

TEST_F(TableIndexTest, UnknownFieldIsRefusedAndTheOrderStays) {
    Create({{"Kod", 'C', 4}}, {{"0300"}, {"0100"}, {"0200"}});
    ASSERT_EQ(table.SetIndex("Kod"), 0);
    for (const char* expression : {"Kod+Banka", "Banka", "Kod+", "+Kod", "Kod++Kod"}) {
        EXPECT_NE(table.SetIndex(expression), 0) << expression;
    }
    EXPECT_EQ(Walk(table, "Kod"), (std::vector<std::string>{"0100", "0200", "0300"}));
}

TEST_F(TableIndexTest, EmptyExpressionGoesBackToPhysicalOrder) {
    Create({{"Kod", 'C', 4}}, {{"0300"}, {"0100"}, {"0200"}});
    ASSERT_EQ(table.SetIndex("Kod"), 0);
    ASSERT_EQ(table.SetIndex(""), 0);
    EXPECT_EQ(Walk(table, "Kod"), (std::vector<std::string>{"0300", "0100", "0200"}));
}

TEST_F(TableIndexTest, ChangingKeysDuringTheWalkMeetsEveryRecordOnceAndFirstTakesTheNewOrder) {
    std::vector<std::vector<std::string>> records;
    const char* codes[] = {"0300", "0100", "0800", "0100", "2700", "0300", "0100", "5500"};
    for (int id = 0; id < 40; ++id) {
        records.push_back({std::to_string(id % 3), codes[id % 8], std::to_string(id)});
    }
    Create({{"Druh", 'N', 2}, {"KodBanky", 'C', 4}, {"Id", 'N', 3}}, records);
    ASSERT_EQ(table.Next(), 0);
    ASSERT_EQ(table.Delete(), 0);  // record 1 is gone before the walk
    ASSERT_EQ(table.SetIndex("Druh+KodBanky"), 0);

    // 0100 moves behind everything of its kind, 0800 in front of it.
    const std::map<std::string, std::string> rewrite{{"0100", "9999"}, {"0800", "0000"}};
    std::map<std::string, int> met;
    for (long result = table.First(); result == 0; result = table.Next()) {
        ++met[table.GetValue("Id")];
        auto to = rewrite.find(table.GetValue("KodBanky"));
        if (to != rewrite.end()) {
            table.SetValue("KodBanky", to->second);
            ASSERT_EQ(table.Save(), 0);
        }
    }
    EXPECT_EQ(static_cast<long>(met.size()), table.RecordCount());
    for (int id = 0; id < 40; ++id) {
        EXPECT_EQ(met[std::to_string(id)], id == 1 ? 0 : 1) << id;
    }

    // Id grows with the physical position, so sorted (kind, code, id) means equal keys stay in
    // physical order.
    std::vector<std::tuple<int, std::string, int>> keys;
    for (long result = table.First(); result == 0; result = table.Next()) {
        keys.emplace_back(std::stoi(table.GetValue("Druh")), table.GetValue("KodBanky"),
                          std::stoi(table.GetValue("Id")));
    }
    EXPECT_EQ(keys.size(), 39u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    for (const auto& [kind, code, id] : keys) EXPECT_TRUE(code != "0100" && code != "0800") << id;
    EXPECT_EQ(std::get<1>(keys.back()), "9999");
}

}  // namespace
