// The pass is right wherever the component puts a saved record in an index walk: every old code
// is replaced and every duplicate removed, as the preview said; a walk that never settles stops
// with the table named; a code the table cannot hold stops the run after one record.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/backup/file_store.h"
#include "data/backup/manifest.h"
#include "data/backup/restore.h"
#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::FirmsTable;
using pass_testing::Rows;
using pass_testing::WalkBehaviour;

// The address book and the accounts of one agenda whose `oldCode` goes to `newCode`: a partner
// holds the same account twice with the old code, once more with a blank before it, and once with
// the new code; kind 1 rows are rewritten but never deleted.
Rows Firms(const std::string& oldCode, const std::string& newCode) {
    return {{oldCode, "Stará banka", "Novák", "1"},
            {newCode, "Nová banka", "Dvořák", "2"},
            {oldCode, "Stará banka", "Černý", "3"},
            {"0600", "Jiná banka", "Malý", "4"}};
}

Rows Accounts(const std::string& oldCode, const std::string& newCode) {
    return {{"0", "1", "19-1", oldCode},       {"0", "1", "19-1", oldCode},
            {"0", "1", "19-1", newCode},       {"0", "1", "19-1", " " + oldCode},
            {"0", "1", "19-2", " " + oldCode}, {"0", "1", "19-2", oldCode},
            {"0", "2", "27-5", oldCode},       {"0", "2", "27-5", "0300"},
            {"0", "2", "27-5", oldCode},       {"0", "3", "33-3", newCode},
            {"0", "3", "33-3", oldCode},       {"1", "1", "19-1", oldCode},
            {"1", "1", "19-1", oldCode},       {"0", "4", "44-4", "0600"},
            {"0", "1", "19-3", oldCode}};
}

// The rows left, in order, without the deleted ones: which of equal rows stays is the walk's.
std::vector<std::string> LiveRows(std::vector<std::string> dump) {
    std::erase_if(dump, [](const std::string& row) { return row.starts_with("*"); });
    std::sort(dump.begin(), dump.end());
    return dump;
}

struct WalkCase {
    const char* name;
    WalkBehaviour walk;
    const char* oldCode;
    const char* newCode;
};

class WalkOrderTest : public pass_testing::PassTest,
                      public ::testing::WithParamInterface<WalkCase> {
  protected:
    // How many walks each opening of the table began, in order: the preview's, then the pass's.
    std::vector<long> WalksPerOpening(const std::string& table) const {
        std::vector<long> walks;
        bool inTable = false;
        for (const std::string& call : script.calls) {
            if (call.starts_with("Open ")) {
                inTable = call == "Open " + TablePath(table);
                if (inTable) walks.push_back(0);
            } else if (inTable && call == "First") {
                ++walks.back();
            }
        }
        return walks;
    }
};

TEST_P(WalkOrderTest, EveryOldCodeGoesAndEveryDuplicateAsThePreviewSaid) {
    const WalkCase& c = GetParam();
    MakeFolder({{"001", "Alfa", Firms(c.oldCode, c.newCode), Accounts(c.oldCode, c.newCode)}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    script.walk = c.walk;
    FillCodes(c.oldCode, c.newCode, "Nová banka");
    Finish({ui::kAnswerOk});

    const std::string n = c.newCode;
    EXPECT_EQ(LiveRows(folder.Dump(AccountsTable("001"))),
              LiveRows({"0|1|19-1|" + n, "0|1|19-2|" + n, "0|1|19-3|" + n, "0|2|27-5|" + n,
                        "0|2|27-5|0300", "0|3|33-3|" + n, "1|1|19-1|" + n, "1|1|19-1|" + n,
                        "0|4|44-4|0600"}));
    EXPECT_EQ(folder.Dump(FirmsTable("001")),
              (std::vector<std::string>{n + "|Nová banka|Novák|1", n + "|Nová banka|Dvořák|2",
                                        n + "|Nová banka|Černý|3", "0600|Jiná banka|Malý|4"}));
    // Two firms and eleven accounts held the old code; six rows repeated another.
    EXPECT_EQ(previewRows, (std::vector<std::string>{"Alfa (001)|2|11|6", "Celkem|2|11|6"}));
    EXPECT_EQ(MessageLog(), std::vector<std::string>{Done(2, 11, 6)});
    // No row was deleted before it was rewritten.
    for (const std::string& row : folder.Dump(AccountsTable("001"))) {
        EXPECT_TRUE(row.ends_with("|" + n) || row.ends_with("|0300") || row.ends_with("|0600"))
            << row;
    }
    EXPECT_EQ(backup::ReadManifest(backup::SystemFileStore(), text::Cz(RunFolder())).state,
              backup::RunState::Completed);
    ExpectNoTableOpen();
    if (c.walk == WalkBehaviour::Fixed) {
        // A walk that stays as it began needs no walk more than the rewrite, the removal (whose
        // walk is the check of the accounts) and the check of the address book.
        EXPECT_EQ(WalksPerOpening(FirmsTable("001")), (std::vector<long>{1, 2}));
        EXPECT_EQ(WalksPerOpening(AccountsTable("001")), (std::vector<long>{1, 2}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Walks, WalkOrderTest,
    ::testing::Values(WalkCase{"Fixed", WalkBehaviour::Fixed, "0100", "0800"},
                      // The rewritten row jumps past the rows that still hold the old code.
                      WalkCase{"MovesForward", WalkBehaviour::MovesSavedRecords, "0100", "0800"},
                      // The rewritten row goes back, and the walk meets rows a second time.
                      WalkCase{"MovesBack", WalkBehaviour::MovesSavedRecords, "0800", "0100"}),
    [](const ::testing::TestParamInfo<WalkCase>& info) { return info.param.name; });

TEST_F(WalkOrderTest, ForwardMovesMakeTheAccountsBeWalkedAgainAndTheProtocolSaysSo) {
    MakeFolder({{"001", "Alfa", Firms("0100", "0800"), Accounts("0100", "0800")}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    script.walk = WalkBehaviour::MovesSavedRecords;
    FillCodes("0100", "0800", "Nová banka");
    Finish({ui::kAnswerOk});

    const std::vector<long> walks = WalksPerOpening(AccountsTable("001"));
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_GT(walks[1], 2);
    const std::string protocol =
        engine::ReadSystemFile(
            folder.Native(RunFolder().substr(folder.DataPath().size()) + "protokol.txt"))
            .value_or("");
    EXPECT_NE(protocol.find("Tabulka se prochází znovu: původní kód má stále záznamů: "),
              std::string::npos);
}

TEST_F(WalkOrderTest, WalkThatNeverSettlesStopsNamingTheTableAndTheBackupRestoresIt) {
    MakeFolder({{"001", "Alfa", Firms("0100", "0800"), Accounts("0100", "0800")}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    TakeSnapshot();
    const std::string firmsBefore = FileBytes(FirmsTable("001"));
    // The first Save stores its record and reads back right; every later one is lost.
    script.savesThatStore = 1;
    FillCodes("0100", "0800", "Nová banka");
    Finish({ui::kAnswerOk});

    const std::string error = "V tabulce " + TablePath(FirmsTable("001")) +
                              ".DAT má i po opakovaném průchodu kód banky „0100“ stále záznamů: "
                              "1. Komponenta pro přístup k tabulkám neuložila záměnu tak, jak "
                              "ohlásila.";
    ASSERT_EQ(MessageHeads(), std::vector<std::string>{"Error OK: " + error});
    EXPECT_NE(MessageLog()[0].find("Záměna byla zastavena. Do té doby bylo změněno firem: 3"),
              std::string::npos)
        << MessageLog()[0];
    EXPECT_EQ(backup::ReadManifest(backup::SystemFileStore(), text::Cz(RunFolder())).state,
              backup::RunState::Stopped);
    EXPECT_NO_THROW(backup::CheckBackup(backup::SystemFileStore(), text::Cz(RunFolder())));
    EXPECT_EQ(engine::ReadSystemFile(folder.Native(RunFolder().substr(folder.DataPath().size()) +
                                                   "Agenda.001/ADRESARF.DAT")),
              firmsBefore);
    ExpectNoTableOpen();
}

TEST_F(WalkOrderTest, CodeLongerThanTheFieldStopsAfterOneRecord) {
    MakeFolder({{"001", "Alfa", std::nullopt, std::nullopt}});
    folder.AddTable(FirmsTable("001"),
                    {{"KodBanky", 'C', 4}, {"Banka", 'C', 50}, {"Nazev", 'C', 40}},
                    {{"0100", "Stará", "Novák"}, {"0100", "Stará", "Dvořák"}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const std::string firmsBefore = FileBytes(FirmsTable("001"));
    FillCodes("0100", "08000", "Nová banka");
    Finish({ui::kAnswerOk});

    const std::string error = "Kód banky „08000“ se do pole KodBanky tabulky " +
                              TablePath(FirmsTable("001")) + ".DAT nevejde (uloženo „0800“).";
    ASSERT_EQ(MessageHeads(), std::vector<std::string>{"Error OK: " + error});
    EXPECT_NE(MessageLog()[0].find("Do té doby bylo změněno firem: 1,"), std::string::npos)
        << MessageLog()[0];
    EXPECT_EQ(folder.Dump(FirmsTable("001")),
              (std::vector<std::string>{"0800|Nová banka|Novák", "0100|Stará|Dvořák"}));
    EXPECT_EQ(engine::ReadSystemFile(folder.Native(RunFolder().substr(folder.DataPath().size()) +
                                                   "Agenda.001/ADRESARF.DAT")),
              firmsBefore);
    EXPECT_NE(engine::ReadSystemFile(
                  folder.Native(RunFolder().substr(folder.DataPath().size()) + "protokol.txt"))
                  .value_or("")
                  .find("Tabulka vrátila po uložení kód „0800“ a název banky „Nová banka“."),
              std::string::npos);
}

}  // namespace
