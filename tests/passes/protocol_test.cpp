// The record of a run: what the pass changed and deleted, agenda by agenda, and how it ended.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "passes/preview.h"
#include "passes/protocol.h"
#include "passes/replace_pass.h"
#include "tests/passes/pass_fixture.h"
#include "tests/passes/recording_observer.h"

namespace {

using pass_testing::kAccounts;
using pass_testing::kFirms;
using pass_testing::Rows;

// Files in memory; only what the protocol uses.
class MemoryFiles : public backup::FileStore {
  public:
    std::map<std::string, std::string> contents;

    std::vector<std::string> FileNames(const std::string&) override { return Unused(); }
    std::vector<std::string> FolderNames(const std::string&) override { return Unused(); }
    bool FileExists(const std::string& path) override { return contents.count(path) > 0; }
    bool FolderExists(const std::string&) override { return Unused(); }
    void CreateFolders(const std::string&) override { Unused(); }
    void RemoveEmptyFolderIfPossible(const std::string&) override { Unused(); }
    std::uint64_t FileSize(const std::string& path) override { return contents.at(path).size(); }
    std::unique_ptr<backup::FileReader> OpenRead(const std::string&) override { return Unused(); }
    std::unique_ptr<backup::FileWriter> CreateNew(const std::string&) override { return Unused(); }
    std::string ReadAll(const std::string& path) override { return contents.at(path); }
    void WriteAll(const std::string& path, std::string_view bytes) override {
        contents[path] = std::string(bytes);
    }
    void Append(const std::string& path, std::string_view bytes) override {
        contents[path] += bytes;
    }
    backup::FileTimes Times(const std::string&) override { return Unused(); }
    void SetTimes(const std::string&, const backup::FileTimes&) override { Unused(); }
    void Rename(const std::string&, const std::string&) override { Unused(); }
    void RemoveFileIfPossible(const std::string&) override { Unused(); }
    std::uint64_t FreeSpace(const std::string&) override { return Unused(); }

  private:
    struct Anything {
        template <typename T>
        operator T() const {
            return T();
        }
    };
    static Anything Unused() { throw std::logic_error("not used by the protocol"); }
};

class ProtocolTest : public pass_testing::PassTest {
  protected:
    // Runs the pass with its protocol; the protocol's text as UTF-8 lines.
    std::vector<std::string> RunWithProtocol() {
        passes::Protocol protocol(files, "protokol.txt", window);
        protocol.Begin(
            {"2026-12-13 04.30.15", "C:\\DATA\\", "KB01", "KB02", text::Cz("Nová banka"), true});
        passes::PassContext context{form->BFTable1,
                                    form->mtSeznamAgend,
                                    form->mtDuplicity,
                                    protocol,
                                    form->DataPath,
                                    "KB01",
                                    "KB02",
                                    [] { return text::Cz("Nová banka"); }};
        passes::ReplaceBankCode(context);
        const std::string& bytes = files.contents.at("protokol.txt");
        EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
        std::vector<std::string> lines;
        for (std::size_t start = 3; start < bytes.size();) {
            const std::size_t end = bytes.find("\r\n", start);
            EXPECT_NE(end, std::string::npos) << "a line without CRLF";
            if (end == std::string::npos) break;
            lines.push_back(bytes.substr(start, end - start));
            start = end + 2;
        }
        return lines;
    }

    MemoryFiles files;
    pass_testing::RecordingObserver window;
};

const std::vector<std::string> kHeader = {"Protokol záměny kódu banky",
                                          "Datum a čas: 2026-12-13 04.30.15",
                                          "Složka dat: C:\\DATA\\",
                                          "Původní kód: KB01",
                                          "Nový kód: KB02",
                                          "Název banky: Nová banka",
                                          "Záloha tabulek: ano",
                                          ""};

TEST_F(ProtocolTest, ListsEachAgendasCountsRewrittenAndDeletedAccounts) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());

    std::vector<std::string> expected = kHeader;
    for (const char* line :
         {"Agenda Alfa (001)",
          "Změněno firem: 2, bankovních účtů: 2, odstraněno duplicitních účtů: 1.",
          "Bankovní účty se změněným kódem (partner; účet; původní kód; nový kód):",
          "  1; 19-1234; KB01; KB02", "  1; 19-1234; KB01; KB02",
          "Odstraněné duplicitní účty (druh; partner; účet; kód):", "  0; 1; 19-1234; KB02", "",
          "Operace byla dokončena. Celkem: Změněno firem: 2, bankovních účtů: 2, odstraněno "
          "duplicitních účtů: 1."}) {
        expected.push_back(line);
    }
    EXPECT_EQ(RunWithProtocol(), expected);
    EXPECT_EQ(window.boxes, std::vector<std::string>{"Information: " + Summary(2, 2, 1)});
}

TEST_F(ProtocolTest, PaddedValuesAreWrittenAsOurComponentGivesThem) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    script.formatValue = pass_testing::PaddedAndWithDecimals;

    const std::vector<std::string> lines = RunWithProtocol();
    for (const char* row : {"  1; 19-1234; KB01; KB02", "  0; 1; 19-1234; KB02"}) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), row), lines.end()) << row;
    }
}

TEST_F(ProtocolTest, StoppedRunEndsWithWhatItDidAndTheError) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    // The accounts take their first rewrite and refuse the next.
    fault = pass_testing::RefuseSavesAfter(TableFile(pass_testing::AccountsTable("001")), 1);

    std::vector<std::string> expected = kHeader;
    const std::string error = "Nastala chyba při ukládání záznamu v " +
                              TablePath(pass_testing::AccountsTable("001")) + ".DAT";
    for (const std::string& line :
         {std::string("Agenda Alfa (001) (nedokončeno)"),
          std::string("Bankovní účty se změněným kódem (partner; účet; původní kód; nový kód):"),
          std::string("  1; 19-1234; KB01; KB02"), std::string(""),
          "Operace byla přerušena nebo skončila s chybou: " + error}) {
        expected.push_back(line);
    }
    EXPECT_EQ(RunWithProtocol(), expected);
    EXPECT_EQ(window.boxes, std::vector<std::string>{"Error: " + error});
}

}  // namespace
