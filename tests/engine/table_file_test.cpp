#include <gtest/gtest.h>

#include <ctime>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace {

using engine::EngineError;
using engine::FieldDef;
using engine_test::DatFile;
using engine_test::ReadBytes;
using engine_test::Utf8What;
using test_support::TempFolder;
using text::Cz;

std::string Today() {
    std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    return {static_cast<char>(local->tm_year), static_cast<char>(local->tm_mon + 1),
            static_cast<char>(local->tm_mday)};
}

std::string Descriptor(std::string_view name, char type, int length) {
    std::string descriptor(32, '\0');
    descriptor.replace(0, name.size(), name);
    descriptor[11] = type;
    descriptor[16] = static_cast<char>(length);
    return descriptor;
}

TEST(TableFileTest, CreateTableWritesTheDBaseLayoutByteForByte) {
    TempFolder folder;
    std::string before = Today();
    engine::CreateTable(folder.Path() / "TINY", {{"NAZEV", 'C', 3}, {"CISLO", 'N', 4}},
                        {{"Ab", "12"}, {Cz("čx"), "-5"}});
    std::string after = Today();

    std::string header(32, '\0');
    header[0] = 0x03;
    header[4] = 2;                         // records
    header[8] = 32 + 2 * 32 + 1;           // header length
    header[10] = 1 + 3 + 4;                // record length
    header[29] = static_cast<char>(0xC8);  // Windows-1250
    std::string expected = header + Descriptor("NAZEV", 'C', 3) + Descriptor("CISLO", 'N', 4) +
                           "\x0D" + " Ab   12" + " \xE8x   -5" + "\x1A";

    std::string bytes = ReadBytes(DatFile(folder.Path() / "TINY"));
    ASSERT_EQ(bytes.size(), expected.size());
    std::string date = bytes.substr(1, 3);
    EXPECT_TRUE(date == before || date == after);
    bytes.replace(1, 3, std::string(3, '\0'));
    EXPECT_EQ(bytes, expected);
}

TEST(TableFileTest, ReadTableFileGivesBackFieldsValuesAndDeletions) {
    TempFolder folder;
    std::vector<FieldDef> fields{{"Ucet", 'C', 20}, {"CisPartn", 'N', 6}, {"Nazev", 'C', 10}};
    engine::CreateTable(folder.Path() / "T", fields,
                        {{"123/0100", "7", Cz("Žluťoučký")}, {"", "", ""}, {" x ", "-15", "a"}});
    {
        engine::Table table;
        ASSERT_EQ(table.Open(folder.Path() / "T"), 0);
        ASSERT_EQ(table.Next(), 0);
        ASSERT_EQ(table.Delete(), 0);
    }

    engine::RawTable raw = engine::ReadTableFile(folder.Path() / "T");

    ASSERT_EQ(raw.fields.size(), 3u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(raw.fields[i].name, fields[i].name);
        EXPECT_EQ(raw.fields[i].type, fields[i].type);
        EXPECT_EQ(raw.fields[i].length, fields[i].length);
    }
    ASSERT_EQ(raw.records.size(), 3u);
    EXPECT_FALSE(raw.records[0].deleted);
    EXPECT_EQ(raw.records[0].values, (std::vector<std::string>{"123/0100", "7", Cz("Žluťoučký")}));
    EXPECT_TRUE(raw.records[1].deleted);
    EXPECT_EQ(raw.records[1].values, (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(raw.records[2].deleted);
    EXPECT_EQ(raw.records[2].values, (std::vector<std::string>{" x", "-15", "a"}));
}

TEST(TableFileTest, ReadTableFileOfAMissingFileIsAnError) {
    TempFolder folder;
    EXPECT_THROW(engine::ReadTableFile(folder.Path() / "NONE"), EngineError);
}

struct RefusedCreation {
    const char* name;
    std::vector<FieldDef> fields;
    std::vector<std::vector<std::string>> records;
    const char* says;  // UTF-8

    friend void PrintTo(const RefusedCreation& c, std::ostream* out) { *out << c.name; }
};

class CreateTableRefusal : public testing::TestWithParam<RefusedCreation> {};

TEST_P(CreateTableRefusal, RaisesAClearErrorAndWritesNothing) {
    TempFolder folder;
    const RefusedCreation& refused = GetParam();
    try {
        engine::CreateTable(folder.Path() / "T", refused.fields, refused.records);
        FAIL() << "no error";
    } catch (const EngineError& error) {
        EXPECT_NE(Utf8What(error).find(refused.says), std::string::npos) << Utf8What(error);
    }
    EXPECT_FALSE(std::filesystem::exists(DatFile(folder.Path() / "T")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CreateTableRefusal,
    testing::Values(
        RefusedCreation{"NoFields", {}, {}, "nemá žádné pole"},
        RefusedCreation{"LongName", {{"ABCDEFGHIJK", 'C', 1}}, {}, "pole č. 1 má neplatný název"},
        RefusedCreation{"EmptyName", {{"A", 'C', 1}, {"", 'C', 1}}, {}, "pole č. 2"},
        RefusedCreation{"DateType", {{"DATUM", 'D', 8}}, {}, "pole DATUM má neznámý typ"},
        RefusedCreation{"LongText", {{"T", 'C', 255}}, {}, "pole T má neplatnou délku 255"},
        RefusedCreation{"LongNumber", {{"N", 'N', 19}}, {}, "pole N má neplatnou délku 19"},
        RefusedCreation{"SameNames", {{"Kod", 'C', 4}, {"KOD", 'C', 4}}, {}, "KOD se opakuje"},
        RefusedCreation{"ShortRecord", {{"A", 'C', 1}, {"B", 'C', 1}}, {{"x"}}, "záznam č. 1 má 1"},
        RefusedCreation{"NotANumber", {{"N", 'N', 5}}, {{"12x"}}, "lze zapsat jen celé číslo"}),
    [](const testing::TestParamInfo<RefusedCreation>& info) { return info.param.name; });

}  // namespace
