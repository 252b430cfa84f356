#include "data/backup/manifest.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "data/ini_reader.h"
#include "tests/backup/data_folder_fixture.h"
#include "text/ansi_text.h"

namespace {

using namespace std::string_literals;

const std::string kDigestA(64, 'a');
const std::string kDigest = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";

backup::Manifest Sample() {
    backup::Manifest manifest;
    manifest.dateTime = "2026-12-13 04.30.15";
    manifest.dataPath = text::Cz("C:\\Účetnictví\\DATA\\");
    manifest.oldCode = "6100";
    manifest.newCode = "5500";
    manifest.bankName = text::Cz("Raiffeisenbank a.s. = \"banka\"");
    manifest.state = backup::RunState::Running;
    manifest.agendas = {{"001", text::Cz("Novák | syn, s.r.o.")},
                        {"002", text::Cz("  \"Žluťoučký kůň\"  ")},
                        {"ABC", ""}};
    manifest.files = {{"AGENDA.001/ADRESARF.DAT", 123456, kDigest},
                      {"AGENDA.001/adresarf.idx", 0, kDigestA},
                      {"AGENDA.002/ADUCBAN.DAT", 18446744073709551615ull, kDigest}};
    return manifest;
}

void ExpectSame(const backup::Manifest& read, const backup::Manifest& written) {
    EXPECT_EQ(read.dateTime, written.dateTime);
    EXPECT_EQ(read.dataPath, written.dataPath);
    EXPECT_EQ(read.oldCode, written.oldCode);
    EXPECT_EQ(read.newCode, written.newCode);
    EXPECT_EQ(read.bankName, written.bankName);
    EXPECT_EQ(read.state, written.state);
    ASSERT_EQ(read.agendas.size(), written.agendas.size());
    for (size_t i = 0; i < read.agendas.size(); ++i) {
        EXPECT_EQ(read.agendas[i].ext, written.agendas[i].ext);
        EXPECT_EQ(read.agendas[i].name, written.agendas[i].name);
    }
    ASSERT_EQ(read.files.size(), written.files.size());
    for (size_t i = 0; i < read.files.size(); ++i) {
        EXPECT_EQ(read.files[i].relative, written.files[i].relative);
        EXPECT_EQ(read.files[i].size, written.files[i].size);
        EXPECT_EQ(read.files[i].sha256, written.files[i].sha256);
    }
}

class ManifestTest : public backup_test::DataFolderTest {
  protected:
    backup::FileStore& files_ = backup::SystemFileStore();
};

TEST_F(ManifestTest, ReadsBackWhatItWrote) {
    const backup::Manifest written = Sample();
    backup::WriteManifest(files_, DataPath(), written);
    ExpectSame(backup::ReadManifest(files_, DataPath()), written);

    // The state changes at the end of the run; the file is replaced, not added to.
    backup::Manifest finished = written;
    finished.state = backup::RunState::Completed;
    finished.files.pop_back();
    backup::WriteManifest(files_, DataPath(), finished);
    ExpectSame(backup::ReadManifest(files_, DataPath()), finished);
}

TEST_F(ManifestTest, IsAWindows1250IniFileWithCrLfLines) {
    backup::WriteManifest(files_, DataPath(), Sample());
    const std::string bytes = Read("zaloha.ini");
    EXPECT_TRUE(bytes.starts_with("[Zamena]\r\nDatum=2026-12-13 04.30.15\r\n")) << bytes;
    EXPECT_NE(bytes.find("\r\nStav=rozpracov\xE1no\r\n"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("\r\n[Soubory]\r\n1=AGENDA.001/ADRESARF.DAT|123456|" + kDigest + "\r\n"),
              std::string::npos)
        << bytes;
    for (size_t lf = bytes.find('\n'); lf != std::string::npos; lf = bytes.find('\n', lf + 1)) {
        EXPECT_EQ(bytes[lf - 1], '\r') << "a bare LF at " << lf;
    }
    EXPECT_EQ(data::ReadIniString(Path("zaloha.ini"), "Agendy", "1", ""),
              text::Cz("001|Novák | syn, s.r.o."));
}

TEST_F(ManifestTest, NamesTheStatesInCzechAndReadsThemBack) {
    const struct {
        backup::RunState state;
        const char* text;
    } cases[] = {{backup::RunState::Running, "rozpracováno"},
                 {backup::RunState::Completed, "dokončeno"},
                 {backup::RunState::Stopped, "přerušeno"}};
    for (const auto& c : cases) {
        EXPECT_EQ(backup::StateText(c.state), text::Cz(c.text));
        backup::Manifest manifest;
        manifest.dateTime = "2026-12-13 04.30.15";
        manifest.state = c.state;
        backup::WriteManifest(files_, DataPath(), manifest);
        EXPECT_EQ(data::ReadIniString(Path("zaloha.ini"), "Zamena", "Stav", ""), text::Cz(c.text));
        EXPECT_EQ(backup::ReadManifest(files_, DataPath()).state, c.state) << c.text;
    }
}

// Forms of the same manifest that the INI reader takes alike: as a user's editor may save it.
TEST_F(ManifestTest, ReadsAnyFormOfTheFileTheSame) {
    const struct {
        const char* what;
        std::string (*form)(const std::string& bytes);
    } cases[] = {
        {"UTF-16 with its byte-order mark",
         [](const std::string& bytes) {
             std::string utf16 = "\xFF\xFE";
             for (const char16_t c : text::ToUtf16(bytes)) {
                 utf16 += static_cast<char>(c & 0xFF);
                 utf16 += static_cast<char>(c >> 8);
             }
             return utf16;
         }},
        {"LF lines",
         [](const std::string& bytes) {
             return std::regex_replace(bytes, std::regex("\r\n"), "\n");
         }},
        {"CR lines",
         [](const std::string& bytes) {
             return std::regex_replace(bytes, std::regex("\r\n"), "\r");
         }},
        {"blanks, comments and other letters",
         [](const std::string& bytes) {
             std::string out = std::regex_replace(bytes, std::regex("\\[Soubory\\]"),
                                                  "; soubory\r\n[ sOUBORY ]\t");
             return std::regex_replace(out, std::regex("\r\n(Datum|\\d+)="), "\r\n  $1 =");
         }},
    };
    const backup::Manifest written = Sample();
    backup::WriteManifest(files_, DataPath(), written);
    const std::string windows1250 = Read("zaloha.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string bytes = c.form(windows1250);
        ASSERT_NE(bytes, windows1250);
        Write("zaloha.ini", bytes);
        ExpectSame(backup::ReadManifest(files_, DataPath()), written);
    }
}

// A value reads as data::ReadIniString reads it: blanks and one pair of matching quotes around it
// stripped, up to a NUL.
TEST_F(ManifestTest, ReadsValuesAsTheIniReaderDoes) {
    const struct {
        std::string line;
        std::string value;
    } cases[] = {
        {"NazevBanky=  Banka  ", "Banka"}, {"NazevBanky=\t\"  Banka  \" \x1A", "  Banka  "},
        {"NazevBanky='Banka'", "Banka"},   {"NazevBanky=\"Banka'", "\"Banka'"},
        {"NazevBanky=\"", "\""},           {"NazevBanky=Banka\0 zbytek"s, "Banka"},
        {"NazevBanky=a=b", "a=b"},         {" nazevbanky \v=", ""},
    };
    const std::string before =
        "[Zamena]\r\nDatum=1\r\nDataPath=C:\\DATA\\\r\nPuvodniKod=6100\r\nNovyKod=5500\r\n";
    const std::string after = text::Cz("\r\nStav=dokončeno\r\n");
    for (const auto& c : cases) {
        const std::string bytes = before + c.line + after;
        Write("zaloha.ini", bytes);
        EXPECT_EQ(backup::ReadManifest(files_, DataPath()).bankName, c.value) << c.line;
        EXPECT_EQ(data::ReadIniStringFromBytes(bytes, "Zamena", "NazevBanky", "?"), c.value)
            << c.line;
    }
}

TEST_F(ManifestTest, RefusesAMissingOrGarbledManifest) {
    const std::string run = text::Cz(
        "[Zamena]\r\nDatum=2026-12-13 04.30.15\r\nDataPath=C:\\DATA\\\r\nPuvodniKod=6100\r\n"
        "NovyKod=5500\r\nNazevBanky=\r\nStav=rozpracováno\r\n");
    const std::string head = run + "[Agendy]\r\n1=001|Firma\r\n[Soubory]\r\n";
    const std::string size = "|10|";
    struct Case {
        const char* what;
        std::string content;
        std::string reason;
    };
    const std::string bad = "v souboru zaloha.ini je chybný údaj ";
    const Case cases[] = {
        {"no key", "[Zamena]\r\nDatum=1\r\n", "v souboru zaloha.ini chybí údaj DataPath"},
        {"empty file", "", "v souboru zaloha.ini chybí údaj Datum"},
        {"unknown state", run.substr(0, run.find("Stav=")) + "Stav=hotovo\r\n",
         "v souboru zaloha.ini je neznámý stav hotovo"},
        {"agenda without a bar", run + "[Agendy]\r\n1=001|A\r\n2=002\r\n",
         bad + "2 v oddílu Agendy"},
        {"agenda without an extension", run + "[Agendy]\r\n1=|A\r\n", bad + "1 v oddílu Agendy"},
        {"no bars", head + "1=AGENDA.001/ADRESARF.DAT\r\n", bad + "1 v oddílu Soubory"},
        {"one bar", head + "1=AGENDA.001/ADRESARF.DAT|" + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"size not a number", head + "1=AGENDA.001/ADRESARF.DAT|1O|" + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"negative size", head + "1=AGENDA.001/ADRESARF.DAT|-1|" + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"size too big",
         head + "1=AGENDA.001/ADRESARF.DAT|18446744073709551616|" + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"short digest", head + "1=AGENDA.001/ADRESARF.DAT" + size + kDigest.substr(1) + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"upper-case digest",
         head + "1=AGENDA.001/ADRESARF.DAT" + size + kDigestA + "\r\n" +
             "2=AGENDA.001/ADUCBAN.DAT" + size + std::string(64, 'A') + "\r\n",
         bad + "2 v oddílu Soubory"},
        {"outside the agenda", head + "1=AGENDA.001/../ADRESARF.DAT" + size + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"not in an agenda folder", head + "1=DATA/ADRESARF.DAT" + size + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"not a table file", head + "1=AGENDA.001/BANKY.DAT" + size + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"agenda not listed", head + "1=AGENDA.002/ADRESARF.DAT" + size + kDigest + "\r\n",
         bad + "1 v oddílu Soubory"},
        {"key twice", run + "Datum=2026-12-14 04.30.15\r\n",
         "v souboru zaloha.ini je údaj Datum v oddílu Zamena dvakrát"},
        {"key twice in other letters", run + " stav = dokončeno\r\n",
         "v souboru zaloha.ini je údaj stav v oddílu Zamena dvakrát"},
        {"key twice, once without a value", run + "NovyKod\r\n",
         "v souboru zaloha.ini je údaj NovyKod v oddílu Zamena dvakrát"},
        {"file line twice",
         head + "1=AGENDA.001/ADRESARF.DAT" + size + kDigest + "\r\n1=AGENDA.001/ADUCBAN.DAT" +
             size + kDigest + "\r\n",
         "v souboru zaloha.ini je údaj 1 v oddílu Soubory dvakrát"},
        {"section twice", head + "[zamena]\r\nDatum=2026-12-14 04.30.15\r\n",
         "v souboru zaloha.ini je oddíl zamena dvakrát"},
        {"file twice",
         head + "1=AGENDA.001/ADRESARF.DAT" + size + kDigest + "\r\n2=Agenda.001/adresarf.dat" +
             size + kDigestA + "\r\n",
         "v souboru zaloha.ini je soubor Agenda.001/adresarf.dat uveden dvakrát"},
        {"agenda twice", run + "[Agendy]\r\n1=ABC|A\r\n2=002|B\r\n3=abc|C\r\n",
         "v souboru zaloha.ini je agenda abc uvedena dvakrát"},
    };
    for (const Case& c : cases) {
        Write("zaloha.ini", c.content);
        try {
            backup::ReadManifest(files_, DataPath());
            ADD_FAILURE() << c.what << ": read";
        } catch (const backup::InvalidBackup& error) {
            EXPECT_EQ(std::string(error.what()), text::Cz(c.reason)) << c.what;
        }
    }
    std::filesystem::remove(Native("zaloha.ini"));
    try {
        backup::ReadManifest(files_, DataPath());
        ADD_FAILURE() << "no manifest: read";
    } catch (const backup::InvalidBackup& error) {
        EXPECT_EQ(std::string(error.what()), text::Cz("chybí soubor zaloha.ini"));
    }
}

}  // namespace
