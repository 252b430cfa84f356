// The record of a run: what the pass changed and deleted, agenda by agenda, written as it goes,
// and how it ended.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "passes/protocol.h"
#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::kAccounts;
using pass_testing::kFirms;
using pass_testing::Rows;

class ProtocolTest : public pass_testing::PassTest {
  protected:
    std::optional<std::string> ProtocolBytes() const {
        const std::string below = RunFolder().substr(folder.DataPath().size());
        return engine::ReadSystemFile(folder.Native(below + passes::kProtocolName));
    }

    // The protocol's lines after its byte-order mark, in UTF-8.
    static std::vector<std::string> Lines(const std::string& bytes) {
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

    // Presses Finish on page 3 with KB01 → KB02 "Nová banka"; the protocol's lines.
    std::vector<std::string> RunWithProtocol() {
        FillCodes("KB01", "KB02", "Nová banka");
        Finish({ui::kAnswerOk});
        return Lines(ProtocolBytes().value_or(""));
    }

    std::vector<std::string> Header() const {
        return {"Protokol záměny kódu banky",
                "Datum a čas: 2026-12-13 04.30.15",
                "Složka dat: " + folder.DataPath(),
                "Původní kód: KB01",
                "Nový kód: KB02",
                "Název banky: Nová banka",
                "Záloha tabulek: ano",
                ""};
    }
};

TEST_F(ProtocolTest, ListsEachAgendasFirmsAccountsDeletionsAndCounts) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());

    std::vector<std::string> expected = Header();
    for (const char* line :
         {"Agenda Alfa (001)",
          "Firmy se změněným kódem (záznam; původní kód; původní název banky):",
          "  1; KB01; Stará banka", "  3; kb01; stará",
          "Tabulka vrátila po uložení kód „KB02“ a název banky „Nová banka“.",
          "Bankovní účty se změněným kódem (partner; účet; původní kód; nový kód):",
          "  1; 19-1234; KB01; KB02", "  1; 19-1234; KB01; KB02",
          "Odstraněné duplicitní účty (druh; partner; účet; kód):", "  0; 1; 19-1234; KB02",
          "Tabulka vrátila po uložení kód „KB02“.",
          "Agenda dokončena. Změněno firem: 2, bankovních účtů: 2, odstraněno duplicitních "
          "účtů: 1.",
          "",
          "Operace byla dokončena. Celkem: Změněno firem: 2, bankovních účtů: 2, odstraněno "
          "duplicitních účtů: 1."}) {
        expected.push_back(line);
    }
    EXPECT_EQ(RunWithProtocol(), expected);
    EXPECT_EQ(MessageLog(), std::vector<std::string>{Done(2, 2, 1)});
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

    std::vector<std::string> expected = Header();
    const std::string error = "Nastala chyba při ukládání záznamu v " +
                              TablePath(pass_testing::AccountsTable("001")) + ".DAT";
    for (const std::string& line :
         {std::string("Agenda Alfa (001)"),
          std::string("Firmy se změněným kódem (záznam; původní kód; původní název banky):"),
          std::string("  1; KB01; Stará banka"), std::string("  3; kb01; stará"),
          std::string("Tabulka vrátila po uložení kód „KB02“ a název banky „Nová banka“."),
          std::string("Bankovní účty se změněným kódem (partner; účet; původní kód; nový kód):"),
          std::string("  1; 19-1234; KB01; KB02"),
          std::string("Tabulka vrátila po uložení kód „KB02“."), std::string("Agenda nedokončena."),
          std::string(""), "Operace byla přerušena nebo skončila s chybou: " + error}) {
        expected.push_back(line);
    }
    EXPECT_EQ(RunWithProtocol(), expected);
    EXPECT_EQ(MessageHeads(), std::vector<std::string>{"Error OK: " + error});
}

// A kill leaves the file as it was at the last flush: at least every thousand records walked and
// at the end of every table. The protocol is read while the component is busy, as a kill would
// leave it: at the `killedAtRead`-th read of a code by the pass (counted from 1, after the
// preview's), it must list from `atLeast` to `atMost` of the address book's 2,500 changed firms.
class ProtocolFlushTest : public ProtocolTest {
  protected:
    static constexpr long kFirmCount = 2500;

    void ExpectFirmsListedAtKill(long killedAtRead, long atLeast, long atMost) {
        Rows firms;
        for (long firm = 1; firm <= kFirmCount; ++firm) {
            firms.push_back(
                {"KB01", "Stará banka", "Firma " + std::to_string(firm), std::to_string(firm)});
        }
        MakeFolder({{"001", "Alfa", firms, kAccounts}});
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        // The preview reads each firm's code and each account's first.
        long reads = -(kFirmCount + static_cast<long>(kAccounts.size()));
        std::optional<std::string> atKill;
        script.formatValue = [&](const text::AnsiString& field, const text::AnsiString& value) {
            if (field == "KodBanky" && ++reads == killedAtRead) atKill = ProtocolBytes();
            return value;
        };
        const std::vector<std::string> finished = RunWithProtocol();
        ASSERT_TRUE(atKill.has_value());
        const std::vector<std::string> lines = Lines(*atKill);
        const auto firmLines = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
            return l.ends_with("; KB01; Stará banka");
        });
        EXPECT_GE(firmLines, atLeast);
        EXPECT_LE(firmLines, atMost);
        // What a kill leaves is the start of what the run writes, line for line.
        ASSERT_LE(lines.size(), finished.size());
        EXPECT_TRUE(std::equal(lines.begin(), lines.end(), finished.begin()));
    }
};

TEST_F(ProtocolFlushTest, MidWayThroughATableEveryThousandRecords) {
    // The flush at the 1000th record walked holds the 999 before it.
    ExpectFirmsListedAtKill(1700, 999, 1699);
}

TEST_F(ProtocolFlushTest, AtTheEndOfEveryTable) {
    // In the bank accounts: the whole address book was flushed when its walks ended (the rewrite,
    // the code read back after the first Save, and the walk that checks it).
    ExpectFirmsListedAtKill(kFirmCount + 1 + kFirmCount + 2, kFirmCount, kFirmCount);
}

}  // namespace
