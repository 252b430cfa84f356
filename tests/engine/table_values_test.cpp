#include <gtest/gtest.h>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace {

using engine::EngineError;
using engine::Table;
using engine_test::DatFile;
using engine_test::ReadBytes;
using engine_test::Utf8What;
using test_support::TempFolder;
using text::Cz;

class TableValuesTest : public testing::Test {
  protected:
    void SetUp() override {
        engine::CreateTable(table_, {{"Nazev", 'C', 5}, {"Cislo", 'N', 4}},
                            {{"  ab", "7"}, {Cz("čaj"), "-12"}, {"", ""}});
        ASSERT_EQ(table.Open(table_), 0);
    }

    TempFolder folder_;
    std::filesystem::path table_ = folder_.Path() / "HODNOTY";
    Table table;
};

TEST_F(TableValuesTest, TextLosesOnlyItsTrailingPadAndNumbersTheirBlanks) {
    EXPECT_EQ(table.GetValue("Nazev"), "  ab");
    EXPECT_EQ(table.GetValue("Cislo"), "7");
    ASSERT_EQ(table.Next(), 0);
    EXPECT_EQ(table.GetValue("Nazev"), Cz("čaj"));
    EXPECT_EQ(table.GetValue("Cislo"), "-12");
    ASSERT_EQ(table.Next(), 0);
    EXPECT_EQ(table.GetValue("Nazev"), "");
    EXPECT_EQ(table.GetValue("Cislo"), "");
}

TEST_F(TableValuesTest, FieldNamesIgnoreCase) {
    EXPECT_EQ(table.GetValue("NAZEV"), "  ab");
    EXPECT_EQ(table.GetValue("cislo"), "7");
    table.SetValue("nAzEv", "x");
    EXPECT_EQ(table.GetValue("Nazev"), "x");
}

TEST_F(TableValuesTest, FieldDefinitionsAndStoredCountIncludeDeletedRecords) {
    const engine::FieldDef number = table.Field("cislo");
    EXPECT_EQ(number.name, "Cislo");
    EXPECT_EQ(number.type, 'N');
    EXPECT_EQ(number.length, 4);
    EXPECT_THROW(table.Field("Banka"), EngineError);
    EXPECT_EQ(table.StoredRecordCount(), 3);
    ASSERT_EQ(table.Delete(), 0);
    EXPECT_EQ(table.RecordCount(), 2);
    EXPECT_EQ(table.StoredRecordCount(), 3);
}

TEST_F(TableValuesTest, TextIsCutToTheFieldLength) {
    table.SetValue("Nazev", Cz("žluťoučký"));
    EXPECT_EQ(table.GetValue("Nazev"), Cz("žluťo"));
    table.SetValue("Nazev", "");
    EXPECT_EQ(table.GetValue("Nazev"), "");
}

TEST_F(TableValuesTest, UnknownFieldIsAnErrorNamingFieldAndFile) {
    for (auto call :
         {+[](Table& t) { t.GetValue("Banka"); }, +[](Table& t) { t.SetValue("Banka", "x"); }}) {
        try {
            call(table);
            FAIL() << "no error";
        } catch (const EngineError& error) {
            EXPECT_NE(Utf8What(error).find("nemá pole Banka"), std::string::npos);
            EXPECT_NE(Utf8What(error).find(DatFile(table_).string()), std::string::npos);
        }
    }
}

struct NumberCase {
    const char* written;
    const char* read;
};

TEST_F(TableValuesTest, NumberFieldTakesWholeNumbersAndEmpty) {
    const NumberCase cases[] = {{"42", "42"},     {"-7", "-7"},     {" 12 ", "12"},
                                {"", ""},         {"   ", ""},      {"9999", "9999"},
                                {"-999", "-999"}, {"0042", "0042"}, {"0", "0"}};
    for (const NumberCase& number : cases) {
        table.SetValue("Cislo", number.written);
        EXPECT_EQ(table.GetValue("Cislo"), number.read) << '"' << number.written << '"';
    }
}

TEST_F(TableValuesTest, NumberFieldRefusesAnythingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"12a", "lze zapsat jen celé číslo"},  {"1.5", "lze zapsat jen celé číslo"},
        {"1,5", "lze zapsat jen celé číslo"},  {"+3", "lze zapsat jen celé číslo"},
        {"-", "lze zapsat jen celé číslo"},    {"1 2", "lze zapsat jen celé číslo"},
        {"abc", "lze zapsat jen celé číslo"},  {"--1", "lze zapsat jen celé číslo"},
        {"12345", "se nevejde do pole Cislo"}, {"-1000", "se nevejde do pole Cislo"}};
    for (const auto& [written, says] : cases) {
        try {
            table.SetValue("Cislo", written);
            ADD_FAILURE() << '"' << written << "\" was taken";
        } catch (const EngineError& error) {
            EXPECT_NE(Utf8What(error).find(says), std::string::npos) << Utf8What(error);
        }
        EXPECT_EQ(table.GetValue("Cislo"), "7") << written;
    }
}

TEST_F(TableValuesTest, ValuesSetAndNotSavedAreDroppedWhenTheWalkMoves) {
    std::string before = ReadBytes(DatFile(table_));
    table.SetValue("Nazev", "zmena");
    EXPECT_EQ(table.GetValue("Nazev"), "zmena");
    ASSERT_EQ(table.Next(), 0);
    ASSERT_EQ(table.First(), 0);
    EXPECT_EQ(table.GetValue("Nazev"), "  ab");
    EXPECT_EQ(ReadBytes(DatFile(table_)), before);
}

}  // namespace
