#include "tools/table_dump/table_text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "component/engine/engine.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace {

using text::Cz;

engine::RawTable TinyTable() {
    return {{{"Kod", 'C', 4}, {"Nazev", 'C', 50}, {"Pocet", 'N', 5}},
            {{false, {"0800", Cz("Česká spořitelna, a.s."), "12"}},
             {true, {"6100", Cz("Equa bank a.s."), "-3"}},
             {false, {" 55", "", ""}}}};
}

const char* const kTinyText =
    "Fields (3):\n"
    "  Kod        C   4\n"
    "  Nazev      C  50\n"
    "  Pocet      N   5\n"
    "Records (3, 1 deleted):\n"
    "1: 0800 | Česká spořitelna, a.s. | 12\n"
    "2 (deleted): 6100 | Equa bank a.s. | -3\n"
    "3:  55 |  | \n";

TEST(TableText, ShowsFieldsAndRecordsAsUtf8) {
    EXPECT_EQ(table_dump::FormatTable(TinyTable()), kTinyText);
}

TEST(TableText, TableWithoutRecords) {
    engine::RawTable empty{{{"Druh", 'N', 2}}, {}};
    EXPECT_EQ(table_dump::FormatTable(empty),
              "Fields (1):\n"
              "  Druh       N   2\n"
              "Records (0, 0 deleted):\n");
}

class TableDump : public testing::Test {
  protected:
    std::filesystem::path Table(const std::string& name) { return folder_.Path() / name; }

    test_support::TempFolder folder_;
    std::ostringstream out_;
    std::ostringstream err_;
};

TEST_F(TableDump, DumpsATableFileWithItsDeletedRecord) {
    engine::RawTable tiny = TinyTable();
    std::vector<std::vector<std::string>> values;
    for (const engine::RawRecord& record : tiny.records) values.push_back(record.values);
    engine::CreateTable(Table("TINY"), tiny.fields, values);
    engine::Table table;
    ASSERT_EQ(table.Open(Table("TINY")), 0);
    ASSERT_EQ(table.Next(), 0);
    ASSERT_EQ(table.Delete(), 0);
    table.Close();

    EXPECT_EQ(table_dump::DumpTable(Table("TINY"), out_, err_), 0);
    EXPECT_EQ(out_.str(), kTinyText);
    EXPECT_EQ(err_.str(), "");
}

struct BrokenCase {
    const char* name;
    const char* bytes;  // nullptr: no file at all
    const char* says;
};

TEST_F(TableDump, BrokenOrMissingFileGivesOneAndTheReasonInUtf8) {
    const BrokenCase cases[] = {
        {"MISSING", nullptr, "MISSING.DAT nelze přečíst."},
        {"SHORT", "\x03short", "SHORT.DAT není platná tabulka: soubor je kratší než hlavička"},
        {"TEXT", "This is not a table, but a text file that is long enough.",
         "TEXT.DAT není platná tabulka: nejde o tabulku dBase III."},
    };
    for (const BrokenCase& c : cases) {
        if (c.bytes != nullptr)
            std::ofstream(Table(c.name).string() + ".DAT", std::ios::binary) << c.bytes;
        std::ostringstream out, err;
        EXPECT_EQ(table_dump::DumpTable(Table(c.name), out, err), 1) << c.name;
        EXPECT_EQ(out.str(), "") << c.name;
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
    }
}

}  // namespace
