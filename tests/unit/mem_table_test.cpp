#include <gtest/gtest.h>

#include "data/mem_table.h"

namespace {

using data::ColumnType;
using data::MemTable;
using text::Cz;

MemTable Banks() {
    return MemTable({{"Nazev", ColumnType::String, 50}, {"Kod", ColumnType::String, 4}});
}

void AddBank(MemTable& table, const std::string& name, const std::string& code) {
    table.Append();
    table.SetString("Nazev", name);
    table.SetString("Kod", code);
    table.Post();
}

std::vector<std::string> Codes(MemTable& table) {
    std::vector<std::string> codes;
    for (table.First(); !table.Eof(); table.Next()) codes.push_back(table.GetString("Kod"));
    return codes;
}

TEST(MemTableTest, EmptyTableHasEndFlagAndNoRecords) {
    MemTable table = Banks();
    EXPECT_TRUE(table.Eof());
    AddBank(table, "A", "0100");
    table.Empty();
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_TRUE(table.Eof());
    table.First();
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.GetString("Kod"), "");
    EXPECT_FALSE(table.Locate("Kod", "0100"));
}

TEST(MemTableTest, WalkVisitsEveryRecordOnceInAppendOrder) {
    MemTable table = Banks();
    for (const char* code : {"0800", "0100", "2010"}) AddBank(table, "x", code);
    EXPECT_EQ(Codes(table), (std::vector<std::string>{"0800", "0100", "2010"}));
    // Next on the last record keeps the cursor there.
    EXPECT_TRUE(table.Eof());
    EXPECT_EQ(table.GetString("Kod"), "2010");
}

TEST(MemTableTest, StringsAreCutToTheColumnWidthOnAssignment) {
    MemTable table = Banks();
    AddBank(table, std::string(60, 'n'), "01005");
    EXPECT_EQ(table.GetString("Kod"), "0100");
    EXPECT_EQ(table.GetString("Nazev"), std::string(50, 'n'));
}

TEST(MemTableTest, EditChangesTheCurrentRecord) {
    MemTable table({{"Nazev", ColumnType::String, 255}, {"Checked", ColumnType::Boolean, 0}});
    table.Append();
    table.SetBool("Checked", true);
    table.Post();
    table.First();
    table.Edit();
    table.SetBool("Checked", false);
    table.Post();
    EXPECT_FALSE(table.GetBool("Checked"));
}

TEST(MemTableTest, LocateFindsFirstWholeValueMatchIgnoringCase) {
    MemTable table = Banks();
    AddBank(table, "first", "0100");
    AddBank(table, Cz("Česká"), "ab");
    AddBank(table, "second", "AB");
    AddBank(table, "third", "abc");

    struct Case {
        std::string key;
        bool found;
        std::string name;
    } cases[] = {
        {"AB", true, Cz("Česká")},  // first match in table order, across case
        {"0100", true, "first"},
        {"01009", true, "first"},  // the key is cut to the column's four characters
        {"ABC", true, "third"},
        {"abcd", false, ""},
        {"a", false, ""},  // no prefix matching
        {"0100 ", true, "first"},
    };
    for (const auto& c : cases) {
        table.SetRecNo(3);
        EXPECT_EQ(table.Locate("Kod", c.key), c.found) << c.key;
        EXPECT_EQ(table.GetString("Nazev"), c.found ? c.name : "third") << c.key;
    }
}

TEST(MemTableTest, LocateFollowsChangesAfterTheFirstSearch) {
    MemTable table({{"Ucet", ColumnType::String, 255}});
    auto add = [&](const std::string& key) {
        table.Append();
        table.SetString("Ucet", key);
        table.Post();
    };
    add("1/0100");
    EXPECT_FALSE(table.Locate("Ucet", "2/0100"));
    add("2/0100");
    EXPECT_TRUE(table.Locate("Ucet", "2/0100"));
    table.First();
    table.Edit();
    table.SetString("Ucet", "3/0100");
    table.Post();
    EXPECT_FALSE(table.Locate("Ucet", "1/0100"));
    EXPECT_TRUE(table.Locate("Ucet", "3/0100"));
    EXPECT_EQ(table.RecNo(), 0);
    table.Empty();
    EXPECT_FALSE(table.Locate("Ucet", "3/0100"));
    add("3/0100");
    EXPECT_TRUE(table.Locate("Ucet", Cz("3/0100")));
}

TEST(MemTableTest, LocateFindsEachOfManyKeys) {
    // The seen-keys table of one partner can hold tens of thousands of keys.
    MemTable table({{"Ucet", ColumnType::String, 255}});
    for (int i = 0; i < 50000; ++i) {
        std::string key = std::to_string(i) + "/0100";
        ASSERT_FALSE(table.Locate("Ucet", key));
        table.Append();
        table.SetString("Ucet", key);
        table.Post();
    }
    EXPECT_TRUE(table.Locate("Ucet", "49999/0100"));
    EXPECT_EQ(table.RecNo(), 49999);
}

}  // namespace
