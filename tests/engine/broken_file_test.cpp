#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "component/engine/engine.h"
#include "tests/engine/engine_test_support.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::EngineError;
using engine_test::DatFile;
using engine_test::ReadBytes;
using engine_test::Utf8What;
using engine_test::WriteBytes;
using test_support::TempFolder;

// Two fields (C 3 at descriptor offset 32, N 4 at 64), terminator at 96, five records of 8 bytes.
std::string ValidTableBytes(const std::filesystem::path& folder) {
    engine::CreateTable(folder / "VALID", {{"NAZEV", 'C', 3}, {"CISLO", 'N', 4}},
                        {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    return ReadBytes(DatFile(folder / "VALID"));
}

void SetWord(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

struct BrokenCase {
    const char* name;
    std::function<void(std::string&)> spoil;
    const char* says;  // UTF-8

    friend void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.name; }
};

class BrokenFile : public testing::TestWithParam<BrokenCase> {
  protected:
    TempFolder folder_;
};

TEST_P(BrokenFile, IsRefusedWithItsNameAndWhatIsWrong) {
    std::string bytes = ValidTableBytes(folder_.Path());
    GetParam().spoil(bytes);
    std::filesystem::path table = folder_.Path() / "BROKEN";
    WriteBytes(DatFile(table), bytes);

    try {
        engine::ReadTableFile(table);
        FAIL() << "ReadTableFile took it";
    } catch (const EngineError& error) {
        std::string what = Utf8What(error);
        EXPECT_NE(what.find(DatFile(table).string()), std::string::npos) << what;
        EXPECT_NE(what.find(GetParam().says), std::string::npos) << what;
    }

    engine::Table opened;
    EXPECT_THROW(opened.Open(table), EngineError);
    EXPECT_FALSE(opened.IsOpen());
    // The refused file is not left locked: a second try is refused for the same reason.
    engine::Table again;
    EXPECT_THROW(again.Open(table), EngineError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFile,
    testing::Values(
        BrokenCase{"EmptyFile", [](std::string& b) { b.clear(); }, "kratší než hlavička"},
        BrokenCase{"TruncatedHeader", [](std::string& b) { b.resize(20); }, "kratší než hlavička"},
        BrokenCase{"TruncatedDescriptors", [](std::string& b) { b.resize(80); },
                   "kratší než hlavička"},
        BrokenCase{"NotDBaseIII", [](std::string& b) { b[0] = '\x83'; }, "nejde o tabulku dBase"},
        BrokenCase{"HeaderLengthNotOfDescriptors", [](std::string& b) { SetWord(b, 8, 100); },
                   "délka hlavičky 100 není platná"},
        BrokenCase{"HeaderLengthOfMoreFields", [](std::string& b) { SetWord(b, 8, 129); },
                   "délka hlavičky 129 neodpovídá počtu polí (2)"},
        BrokenCase{"HeaderLengthOfFewerFields", [](std::string& b) { SetWord(b, 8, 65); },
                   "chybí ukončovací bajt 0x0D"},
        BrokenCase{"MissingTerminator", [](std::string& b) { b[96] = ' '; },
                   "chybí ukončovací bajt 0x0D"},
        BrokenCase{"RecordLengthWrong", [](std::string& b) { SetWord(b, 10, 9); },
                   "délka záznamu 9 neodpovídá polím (má být 8)"},
        BrokenCase{"CountBeyondEnd", [](std::string& b) { b[4] = 6; },
                   "hlavička uvádí 6 záznamů, soubor jich však obsahuje jen 5"},
        BrokenCase{"CountFarBeyondEnd", [](std::string& b) { b.replace(4, 4, 4, '\xFF'); },
                   "hlavička uvádí 4294967295 záznamů"},
        BrokenCase{"TruncatedRecords", [](std::string& b) { b.resize(b.size() - 9); },
                   "obsahuje jen 4"},
        BrokenCase{"DateFieldType", [](std::string& b) { b[32 + 11] = 'D'; },
                   "pole NAZEV má neznámý typ"},
        BrokenCase{"ZeroFieldLength", [](std::string& b) { b[64 + 16] = 0; },
                   "pole CISLO má neplatnou délku 0"},
        BrokenCase{"NumberTooLong", [](std::string& b) { b[64 + 16] = 40; },
                   "pole CISLO má neplatnou délku 40"},
        BrokenCase{"DecimalPlaces", [](std::string& b) { b[64 + 17] = 2; },
                   "pole CISLO má desetinná místa"},
        BrokenCase{"EmptyFieldName", [](std::string& b) { b[32] = '\0'; },
                   "pole č. 1 má neplatný název"},
        BrokenCase{"NameWithoutEnd", [](std::string& b) { b.replace(64, 11, 11, 'X'); },
                   "pole č. 2 má neplatný název"},
        BrokenCase{"NameNotAscii", [](std::string& b) { b[65] = '\xE8'; },
                   "pole č. 2 má neplatný název"},
        BrokenCase{"SameNames", [](std::string& b) { b.replace(64, 5, "nazev"); },
                   "název pole nazev se opakuje"},
        BrokenCase{"BadDeletionFlag", [](std::string& b) { b[97 + 2 * 8] = 'X'; },
                   "záznam č. 3 nemá platný příznak smazání"}),
    [](const testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

// Whatever the bytes, the engine either refuses the file with EngineError or reads it whole and
// consistently.
void ExpectRefusedOrConsistent(const std::filesystem::path& table) {
    std::optional<engine::RawTable> raw;
    try {
        raw = engine::ReadTableFile(table);
    } catch (const EngineError&) {
    }
    engine::Table opened;
    if (!raw) {
        EXPECT_THROW(opened.Open(table), EngineError);
        return;
    }
    long live = 0;
    for (const engine::RawRecord& record : raw->records) live += record.deleted ? 0 : 1;
    ASSERT_EQ(opened.Open(table), 0);
    EXPECT_EQ(opened.RecordCount(), live);
    std::string expression;
    for (const engine::FieldDef& field : raw->fields) {
        expression += (expression.empty() ? "" : "+") + field.name;
    }
    ASSERT_EQ(opened.SetIndex(expression), 0);
    long met = 0;
    for (long result = opened.First(); result == 0; result = opened.Next()) {
        for (const engine::FieldDef& field : raw->fields) opened.GetValue(field.name);
        ++met;
    }
    EXPECT_EQ(met, live);
}

TEST(BrokenFileFuzz, EveryTruncationIsRefusedOrRead) {
    TempFolder folder;
    std::string bytes = ValidTableBytes(folder.Path());
    std::filesystem::path table = folder.Path() / "CUT";
    for (std::size_t size = 0; size <= bytes.size(); ++size) {
        SCOPED_TRACE(size);
        WriteBytes(DatFile(table), bytes.substr(0, size));
        ExpectRefusedOrConsistent(table);
    }
}

TEST(BrokenFileFuzz, RandomlySpoiledBytesAreRefusedOrRead) {
    TempFolder folder;
    std::string valid = ValidTableBytes(folder.Path());
    std::filesystem::path table = folder.Path() / "SPOILED";
    std::mt19937 random(20240601);
    for (int round = 0; round < 3000; ++round) {
        SCOPED_TRACE(round);
        std::string bytes = valid;
        int spoils = 1 + static_cast<int>(random() % 4);
        for (int i = 0; i < spoils; ++i) {
            // Most spoils hit the header, where the file's structure is told.
            std::size_t reach = random() % 3 == 0 ? bytes.size() : 98;
            bytes[random() % reach] = static_cast<char>(random() % 256);
        }
        WriteBytes(DatFile(table), bytes);
        ExpectRefusedOrConsistent(table);
    }
}

}  // namespace
