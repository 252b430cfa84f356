#include "data/ini_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"
#include "text/ansi_text.h"

namespace {

using namespace std::string_literals;

const std::string kDefault = "DEF";

struct IniCase {
    const char* what;
    std::string bytes;
    std::string section;
    std::string key;
    std::string expected;
};

const IniCase kCases[] = {
    {"plain", "[S]\nK=V\n", "S", "K", "V"},
    {"CR LF line ends", "[S]\r\nA=1\r\nK=V\r\nB=2\r\n", "S", "K", "V"},
    {"CR alone ends a line", "[S]\rK=V\r", "S", "K", "V"},
    {"no line end after the last line", "[S]\nK=V", "S", "K", "V"},
    {"blanks around names and '='", "  [S]  \n\t K \t=\t V W \t\n", "S", "K", "V W"},
    {"blanks inside the brackets", "[  S  ]\nK=V\n", "S", "K", "V"},
    {"blank lines and comments", "\n\n;[S]\n[S]\n\n  ; K=comment\n;K=X\n\nK=V\n", "S", "K", "V"},
    {"comment after the section name", "[S] ; note\nK=V\n", "S", "K", "V"},
    {"UTF-8 byte order mark", "\xEF\xBB\xBF[S]\nK=V\n", "S", "K", "V"},
    {"blanks around the asked names", "[S]\nK=V\n", " S\t", "\tK ", "V"},
    {"names in other case", "[sEcTiOn]\nkEy=V\n", "Section", "KEY", "V"},
    {"missing key", "[S]\nA=1\n", "S", "K", kDefault},
    {"missing section", "[T]\nK=V\n", "S", "K", kDefault},
    {"key only in another section", "[A]\nK=V\n[S]\nJ=W\n", "S", "K", kDefault},
    {"key before any section ignored", "K=V\n[S]\nJ=W\n", "S", "K", kDefault},
    {"key before any section not in the unnamed section", "K=V\n[S]\n", "", "K", kDefault},
    {"first of duplicate keys wins", "[S]\nK=first\nk=second\n", "S", "K", "first"},
    {"only the first of duplicate sections searched", "[S]\nA=1\n[s]\nK=V\n", "S", "K", kDefault},
    {"first of duplicate sections wins", "[S]\nK=1\n[S]\nK=2\n", "S", "K", "1"},
    {"section after the wanted one ends it", "[S]\n[T]\nK=V\n", "S", "K", kDefault},
    {"empty value is not the default", "[S]\nK=\n", "S", "K", ""},
    {"key without '=' gives the default", "[S]\nK\nK=V\n", "S", "K", kDefault},
    {"'=' inside the value", "[S]\nK=a=b\n", "S", "K", "a=b"},
    {"double quotes dropped", "[S]\nK=\"  in quotes  \"\n", "S", "K", "  in quotes  "},
    {"single quotes dropped", "[S]\nK='x'\n", "S", "K", "x"},
    {"only one pair of quotes dropped", "[S]\nK=\"\"x\"\"\n", "S", "K", "\"x\""},
    {"unmatched quote kept", "[S]\nK=\"abc\n", "S", "K", "\"abc"},
    {"mixed quotes kept", "[S]\nK=\"abc'\n", "S", "K", "\"abc'"},
    {"lone quote kept", "[S]\nK=\"\n", "S", "K", "\""},
    {"value ends at a NUL", "[S]\nK=ab\0cd\n"s, "S", "K", "ab"},
    {"NUL bytes on other lines", "\0\0junk\n[S]\nX\0=1\nK=V\n\0"s, "S", "K", "V"},
    {"section header without ']' ignored", "[S]\n[T\nK=V\n", "S", "K", "V"},
    {"empty input", "", "S", "K", kDefault},
    {"Czech names in upper case in the file",
     text::Cz("[ÚDAJE O FIRMĚ]\nNÁZEV-OBCHODNÍ=Žluťoučký kůň, s.r.o.\n"), text::Cz("Údaje o firmě"),
     text::Cz("Název-obchodní"), text::Cz("Žluťoučký kůň, s.r.o.")},
    {"Czech names in lower case in the file",
     text::Cz("[údaje o firmě]\r\nnázev-obchodní = Účetní ČR\r\n"), text::Cz("Údaje o firmě"),
     text::Cz("Název-obchodní"), text::Cz("Účetní ČR")},
    {"Czech names differing in a letter do not match",
     text::Cz("[Údaje o firme]\nNázev-obchodní=X\n"), text::Cz("Údaje o firmě"),
     text::Cz("Název-obchodní"), kDefault},
};

TEST(IniReaderTest, Cases) {
    for (const IniCase& c : kCases) {
        EXPECT_EQ(data::ReadIniStringFromBytes(c.bytes, c.section, c.key, kDefault), c.expected)
            << c.what;
    }
}

TEST(IniReaderTest, CzechValueIsReturnedAsWindows1250Bytes) {
    std::string bytes = "[S]\nK=\x8E\x9D\xE1r\n";  // "Žťár" in Windows-1250
    EXPECT_EQ(data::ReadIniStringFromBytes(bytes, "S", "K", kDefault), "\x8E\x9D\xE1r");
    EXPECT_EQ(text::Cz("Žťár"), "\x8E\x9D\xE1r");
}

TEST(IniReaderTest, VeryLongLinesAreReadWhole) {
    std::string longValue(100 * 1024, 'x');
    std::string longJunk(100 * 1024, 'j');
    std::string bytes = longJunk + "\n[S]\n" + longJunk + "=1\nK=" + longValue + "\n";
    EXPECT_EQ(data::ReadIniStringFromBytes(bytes, "S", "K", kDefault), longValue);
}

TEST(IniReaderTest, BinaryInputGivesTheDefaultAndParsingResumesAfterIt) {
    std::string blob;
    unsigned state = 12345;
    for (int i = 0; i < 1 << 20; ++i) {
        state = state * 1103515245u + 12345u;
        blob.push_back(static_cast<char>(state >> 16));
    }
    EXPECT_EQ(data::ReadIniStringFromBytes(blob, text::Cz("Údaje o firmě"), "K", kDefault),
              kDefault);
    EXPECT_EQ(data::ReadIniStringFromBytes(blob + "\n[Wanted]\nK=V\n", "Wanted", "K", kDefault),
              "V");
    EXPECT_EQ(data::ReadIniStringFromBytes(std::string(4096, '\0'), "S", "K", kDefault), kDefault);
}

// UTF-16 LE bytes with the byte-order mark, as Notepad saves "Unicode".
std::string Utf16LeFile(const std::string& utf8) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text::ToUtf16(text::Cz(utf8))) {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    return bytes;
}

TEST(IniReaderTest, Utf16FileWithByteOrderMarkIsReadAsWindowsReadsIt) {
    const std::string file = Utf16LeFile("[Údaje o firmě]\r\nNázev-obchodní=Žluťoučký kůň\r\n");
    EXPECT_EQ(data::ReadIniStringFromBytes(file, text::Cz("ÚDAJE O FIRMĚ"),
                                           text::Cz("název-obchodní"), kDefault),
              text::Cz("Žluťoučký kůň"));
    EXPECT_EQ(data::ReadIniStringFromBytes(file, "Directory", "DataRoot", kDefault), kDefault);
    // An odd last byte is no character; the lines before it still count.
    EXPECT_EQ(data::ReadIniStringFromBytes(Utf16LeFile("[S]\nK=V\n") + "x", "S", "K", kDefault),
              "V");
    // Without the mark the same bytes are no INI text.
    EXPECT_EQ(data::ReadIniStringFromBytes(Utf16LeFile("[S]\nK=V\n").substr(2), "S", "K", kDefault),
              kDefault);
}

class IniFileTest : public ::testing::Test {
  protected:
    // Writes the file under a UTF-8 name and returns its path as the program holds it.
    std::string Write(const std::string& utf8Name, const std::string& bytes) {
        std::string utf8Path = folder_.Path().string() + "/" + utf8Name;
        std::ofstream(utf8Path, std::ios::binary) << bytes;
        return text::FromUtf8(utf8Path);
    }

    test_support::TempFolder folder_;
};

TEST_F(IniFileTest, ReadsTheValueFromAFile) {
    std::string path = Write("AGENDA.INI", text::Cz("[Údaje o firmě]\r\nNázev-obchodní=Firma\r\n"));
    EXPECT_EQ(
        data::ReadIniString(path, text::Cz("ÚDAJE O FIRMĚ"), text::Cz("NÁZEV-OBCHODNÍ"), "???"),
        "Firma");
}

TEST_F(IniFileTest, FileWithACzechNameIsFound) {
    std::string path = Write("Účetnictví.ini", "[Directory]\nDataRoot=D:\\DATA\n");
    EXPECT_EQ(path, folder_.Path().string() + "/" + text::Cz("Účetnictví.ini"));
    EXPECT_EQ(data::ReadIniString(path, "Directory", "DataRoot", ""), "D:\\DATA");
}

TEST_F(IniFileTest, MissingFileOrFolderGivesTheDefault) {
    EXPECT_EQ(data::ReadIniString(folder_.Path().string() + "/missing.ini", "S", "K", kDefault),
              kDefault);
    EXPECT_EQ(
        data::ReadIniString(folder_.Path().string() + "/no/such/dir/x.ini", "S", "K", kDefault),
        kDefault);
    EXPECT_EQ(data::ReadIniString(folder_.Path().string(), "S", "K", kDefault), kDefault);
    EXPECT_EQ(data::ReadIniString("", "S", "K", kDefault), kDefault);
}

}  // namespace
