#include <gtest/gtest.h>

#include <functional>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/in_folder.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::EngineError;
using engine::Table;
using engine_test::DatFile;
using test_support::InFolder;
using test_support::TempFolder;

class TableOpenTest : public testing::Test {
  protected:
    void SetUp() override { engine::CreateTable(table_, {{"KOD", 'C', 4}}, {{"0100"}, {"0300"}}); }

    TempFolder folder_;
    std::filesystem::path table_ = folder_.Path() / "BANKY";
};

TEST_F(TableOpenTest, OpenMakesTheFirstRecordCurrentInPhysicalOrder) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    EXPECT_TRUE(table.IsOpen());
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.GetValue("KOD"), "0100");
    EXPECT_EQ(engine_test::Walk(table, "KOD"), (std::vector<std::string>{"0100", "0300"}));
}

TEST_F(TableOpenTest, MissingFileGivesOne) {
    Table table;
    EXPECT_EQ(table.Open(folder_.Path() / "NONE"), 1);
    EXPECT_FALSE(table.IsOpen());
}

TEST_F(TableOpenTest, FolderInPlaceOfTheFileGivesOne) {
    std::filesystem::create_directory(DatFile(folder_.Path() / "DIR"));
    Table table;
    EXPECT_EQ(table.Open(folder_.Path() / "DIR"), 1);
}

TEST_F(TableOpenTest, PathWithoutATableNameIsRefusedWithItsReason) {
    // The file such a path would reach: ".DAT" in the current folder, a table that opens.
    engine::CreateTable(folder_.Path() / "", {{"KOD", 'C', 4}}, {{"0800"}});
    const InFolder inFolder(folder_.Path());
    const std::string folderPath = (folder_.Path() / "").string();
    const struct {
        std::filesystem::path tablePath;
        std::string reason;
    } cases[] = {
        {"", "Nebyla zadána cesta k tabulce."},
        {folderPath, "Cesta k tabulce " + folderPath + " nekončí názvem tabulky."},
    };
    for (const auto& c : cases) {
        Table table;
        ASSERT_EQ(table.Open(table_), 0);
        try {
            table.Open(c.tablePath);
            ADD_FAILURE() << "opened " << c.tablePath;
        } catch (const EngineError& error) {
            EXPECT_EQ(engine_test::Utf8What(error), c.reason);
        }
        EXPECT_FALSE(table.IsOpen()) << c.tablePath;
    }
}

TEST_F(TableOpenTest, FileHeldByAnotherTableGivesOneUntilItIsClosed) {
    Table holder;
    ASSERT_EQ(holder.Open(table_), 0);
    Table second;
    EXPECT_EQ(second.Open(table_), 1);
    EXPECT_FALSE(second.IsOpen());

    holder.Close();
    EXPECT_FALSE(holder.IsOpen());
    EXPECT_EQ(second.Open(table_), 0);
}

TEST_F(TableOpenTest, OpeningAnotherTableReleasesTheFirst) {
    engine::CreateTable(folder_.Path() / "OTHER", {{"X", 'C', 1}}, {});
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.Open(folder_.Path() / "OTHER"), 0);
    EXPECT_EQ(table.RecordCount(), 0);
    Table second;
    EXPECT_EQ(second.Open(table_), 0);
}

TEST_F(TableOpenTest, MovedTableKeepsItsFile) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    Table moved = std::move(table);
    EXPECT_TRUE(moved.IsOpen());
    EXPECT_EQ(moved.GetValue("KOD"), "0100");
    Table second;
    EXPECT_EQ(second.Open(table_), 1);
}

TEST_F(TableOpenTest, CloseWithoutATableDoesNothing) {
    Table table;
    table.Close();
    EXPECT_FALSE(table.IsOpen());
}

TEST_F(TableOpenTest, EveryCallButOpenAndCloseNeedsAnOpenTable) {
    const std::vector<std::pair<const char*, std::function<void(Table&)>>> calls{
        {"RecordCount", [](Table& t) { t.RecordCount(); }},
        {"First", [](Table& t) { t.First(); }},
        {"Next", [](Table& t) { t.Next(); }},
        {"Save", [](Table& t) { t.Save(); }},
        {"GetValue", [](Table& t) { t.GetValue("KOD"); }},
        {"SetValue", [](Table& t) { t.SetValue("KOD", "1"); }},
        {"Delete", [](Table& t) { t.Delete(); }},
        {"SetIndex", [](Table& t) { t.SetIndex("KOD"); }},
    };
    Table table;
    for (const auto& [name, call] : calls) {
        EXPECT_THROW(call(table), EngineError) << name;
    }
    ASSERT_EQ(table.Open(table_), 0);
    table.Close();
    for (const auto& [name, call] : calls) {
        EXPECT_THROW(call(table), EngineError) << name << " after Close";
    }
}

TEST_F(TableOpenTest, PastTheLastRecordNothingIsCurrent) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.Next(), 0);
    EXPECT_EQ(table.Next(), 1);
    EXPECT_EQ(table.Next(), 1);
    EXPECT_THROW(table.GetValue("KOD"), EngineError);
    EXPECT_THROW(table.SetValue("KOD", "1"), EngineError);
    EXPECT_THROW(table.Save(), EngineError);
    EXPECT_THROW(table.Delete(), EngineError);
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.First(), 0);
    EXPECT_EQ(table.GetValue("KOD"), "0100");
}

TEST_F(TableOpenTest, EmptyTableHasNoFirstRecord) {
    engine::CreateTable(folder_.Path() / "EMPTY", {{"KOD", 'C', 4}}, {});
    Table table;
    ASSERT_EQ(table.Open(folder_.Path() / "EMPTY"), 0);
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.First(), 1);
    EXPECT_EQ(table.Next(), 1);
    EXPECT_EQ(table.SetIndex("KOD"), 0);
    EXPECT_EQ(table.First(), 1);
}

}  // namespace
