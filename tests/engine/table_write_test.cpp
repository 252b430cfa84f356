#include <gtest/gtest.h>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::EngineError;
using engine::Table;
using engine_test::DatFile;
using engine_test::FailingDisk;
using engine_test::ReadBytes;
using engine_test::Walk;
using test_support::TempFolder;

constexpr std::size_t kHeaderLength = 32 + 2 * 32 + 1;
constexpr std::size_t kRecordLength = 1 + 4 + 6;

// The file without its header's date, which any write may bring up to today.
std::string Undated(std::string bytes) {
    bytes.replace(1, 3, 3, '\0');
    return bytes;
}

// Offsets at which two files of equal size differ.
std::vector<std::size_t> Differences(const std::string& a, const std::string& b) {
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) at.push_back(i);
    }
    return at;
}

class TableWriteTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::CreateTable(table_, {{"Kod", 'C', 4}, {"Id", 'N', 6}},
                            {{"0100", "1"}, {"0300", "2"}, {"0100", "3"}, {"0800", "4"}});
        before_ = Undated(ReadBytes(file_));
    }

    std::string Now() const { return Undated(ReadBytes(file_)); }

    TempFolder folder_;
    std::filesystem::path table_ = folder_.Path() / "ADUCBAN";
    std::filesystem::path file_ = DatFile(table_);
    std::string before_;
};

TEST_F(TableWriteTest, SaveRewritesOnlyItsRecordInPlace) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.Next(), 0);
    table.SetValue("Kod", "5500");
    ASSERT_EQ(table.Save(), 0);

    std::string after = Now();
    ASSERT_EQ(after.size(), before_.size());
    std::size_t second = kHeaderLength + kRecordLength;
    for (std::size_t at : Differences(before_, after)) {
        EXPECT_GE(at, second + 1);
        EXPECT_LT(at, second + 1 + 4);
    }
    EXPECT_EQ(after.substr(second, kRecordLength), " 5500     2");
}

TEST_F(TableWriteTest, SavedValuesAreReadByAFreshTableWhileTheFirstIsStillOpen) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    table.SetValue("Kod", "9");
    table.SetValue("Id", "-42");
    ASSERT_EQ(table.Save(), 0);

    engine::RawTable raw = engine::ReadTableFile(table_);
    EXPECT_EQ(raw.records[0].values, (std::vector<std::string>{"9", "-42"}));
    table.Close();
    Table fresh;
    ASSERT_EQ(fresh.Open(table_), 0);
    EXPECT_EQ(fresh.GetValue("Kod"), "9");
    EXPECT_EQ(fresh.GetValue("Id"), "-42");
}

TEST_F(TableWriteTest, SaveWithoutChangesLeavesTheRecordAsItWas) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(Now(), before_);
}

TEST_F(TableWriteTest, FailedSaveReportsItAndKeepsTheValuesPending) {
    FailingDisk disk;
    Table table(disk.Opener());
    ASSERT_EQ(table.Open(table_), 0);
    table.SetValue("Kod", "7777");
    disk.SetFailing(true);
    EXPECT_NE(table.Save(), 0);
    EXPECT_EQ(Now(), before_);
    EXPECT_EQ(table.GetValue("Kod"), "7777");

    disk.SetFailing(false);
    ASSERT_EQ(table.Save(), 0);
    EXPECT_EQ(engine::ReadTableFile(table_).records[0].values[0], "7777");
}

TEST_F(TableWriteTest, DeleteMarksTheRecordAndMakesTheNextCurrent) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.Next(), 0);
    EXPECT_EQ(table.Delete(), 0);
    EXPECT_EQ(table.GetValue("Id"), "3");
    EXPECT_EQ(table.RecordCount(), 3);

    std::string after = Now();
    ASSERT_EQ(after.size(), before_.size());
    EXPECT_EQ(Differences(before_, after), std::vector<std::size_t>{kHeaderLength + kRecordLength});
    EXPECT_EQ(after[kHeaderLength + kRecordLength], '*');
    EXPECT_EQ(Walk(table, "Id"), (std::vector<std::string>{"1", "3", "4"}));

    table.Close();
    Table fresh;
    ASSERT_EQ(fresh.Open(table_), 0);
    EXPECT_EQ(fresh.RecordCount(), 3);
    EXPECT_EQ(Walk(fresh, "Id"), (std::vector<std::string>{"1", "3", "4"}));
}

TEST_F(TableWriteTest, DeleteOfTheLastRecordGivesOne) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    while (table.GetValue("Id") != "4") ASSERT_EQ(table.Next(), 0);
    EXPECT_EQ(table.Delete(), 1);
    EXPECT_THROW(table.GetValue("Id"), EngineError);
    EXPECT_EQ(table.RecordCount(), 3);
    EXPECT_EQ(table.Next(), 1);
}

TEST_F(TableWriteTest, DeletingEveryRecordFromTheFirstEndsWithOne) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    std::vector<long> results;
    for (long result = table.First(); result == 0;) {
        result = table.Delete();
        results.push_back(result);
    }
    EXPECT_EQ(results, (std::vector<long>{0, 0, 0, 1}));
    EXPECT_EQ(table.RecordCount(), 0);
    EXPECT_EQ(table.First(), 1);
    for (const engine::RawRecord& record : engine::ReadTableFile(table_).records) {
        EXPECT_TRUE(record.deleted);
    }
}

TEST_F(TableWriteTest, DeleteInAnIndexWalkMakesTheNextOfTheIndexCurrent) {
    Table table;
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.SetIndex("Kod"), 0);
    ASSERT_EQ(table.GetValue("Id"), "1");
    EXPECT_EQ(table.Delete(), 0);
    EXPECT_EQ(table.GetValue("Id"), "3");
    EXPECT_EQ(table.Delete(), 0);
    EXPECT_EQ(table.GetValue("Id"), "2");
}

TEST_F(TableWriteTest, FailedDeleteGivesTwoAndLeavesTheRecordCurrentAndLive) {
    FailingDisk disk;
    Table table(disk.Opener());
    ASSERT_EQ(table.Open(table_), 0);
    ASSERT_EQ(table.Next(), 0);
    disk.SetFailing(true);
    EXPECT_EQ(table.Delete(), 2);
    EXPECT_EQ(table.GetValue("Id"), "2");
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(Now(), before_);
    EXPECT_EQ(table.Next(), 0);
    EXPECT_EQ(table.GetValue("Id"), "3");
    EXPECT_EQ(Walk(table, "Id"), (std::vector<std::string>{"1", "2", "3", "4"}));
}

}  // namespace
