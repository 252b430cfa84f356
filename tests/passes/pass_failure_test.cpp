#include <gtest/gtest.h>

#include "component/engine/table.h"
#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::AccountsTable;
using pass_testing::FirmsTable;
using pass_testing::kAccounts;
using pass_testing::kAccountsAfter;
using pass_testing::kDone;
using pass_testing::kFirms;
using pass_testing::kFirmsAfter;
using pass_testing::kStopped;
using pass_testing::TableDumps;
using pass_testing::TextSpy;
using text::Cz;

using PassFailureTest = pass_testing::PassTest;

TEST_F(PassFailureTest, SaveFailureInTheSecondOfThreeAgendasStopsThePass) {
    MakeFolder({{"001", "Alfa", kFirms, kAccounts},
                {"002", "Beta", kFirms, kAccounts},
                {"003", "Gama", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const std::vector<std::string> exts = ListedExts();
    // The second agenda's address book takes its first save, then refuses.
    fault = pass_testing::RefuseSavesAfter(TableFile(FirmsTable(exts[1])), 1);
    TakeSnapshot();
    const std::string thirdFirms = FileBytes(FirmsTable(exts[2]));
    const std::string thirdAccounts = FileBytes(AccountsTable(exts[2]));
    TextSpy status(form->lblStatus);
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    // The error, then what the run changed before it, how to go back and where the records are.
    const std::string message =
        "Error OK: Nastala chyba při ukládání záznamu v " + TablePath(FirmsTable(exts[1])) +
        ".DAT\r\rZáměna byla zastavena. Do té doby bylo změněno firem: 3, bankovních účtů: 2, "
        "odstraněno duplicitních účtů: 1.\rTabulky vrátíte do stavu před záměnou tlačítkem "
        "Obnovit ze zálohy… na první stránce průvodce.\rZáloha a protokol: " +
        RunFolder();
    EXPECT_EQ(MessageLog(), std::vector<std::string>{message});
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(status.texts.back(), kStopped);
    ExpectWindowUsable(true);
    const TableDumps expected = {
        {FirmsTable(exts[0]), kFirmsAfter},
        {AccountsTable(exts[0]), kAccountsAfter},
        {FirmsTable(exts[1]),
         {"KB02|Nová banka|Dodavatel Novák|1", "0800|Česká spořitelna|Dodavatel Dvořák|2",
          "kb01|stará|Dodavatel Černý|3"}},
    };
    ExpectTables(expected);
    EXPECT_EQ(FileBytes(FirmsTable(exts[2])), thirdFirms);
    EXPECT_EQ(FileBytes(AccountsTable(exts[2])), thirdAccounts);
    ExpectNoTableOpen();

    // The disk still refuses: run again, the pass stops at the same record with -1.
    services.messages.clear();
    services.messageAnswers = {ui::kAnswerOk};
    EXPECT_EQ(form->ReplaceBankCode(), -1);
    // The pass alone shows its error alone.
    EXPECT_EQ(MessageLog(), std::vector<std::string>{message.substr(0, message.find('\r'))});
    ExpectTables(expected);
    ExpectNoTableOpen();
}

enum class Failure { SaveFirm, SaveAccount, OpenFirms, OpenAccounts, SetIndex, Delete };

// A failure in the first agenda of the list; the agenda after it is never reached.
struct FailureCase {
    const char* name;
    Failure failure;
    const char* messageStart;
    bool inAccounts;  // the message names ADUCBAN, else ADRESARF
    // The first agenda's tables afterwards; nullopt: unchanged.
    std::optional<std::vector<std::string>> firmsAfter;
    std::optional<std::vector<std::string>> accountsAfter;
};

class PassFailureKindTest : public pass_testing::PassTest,
                            public ::testing::WithParamInterface<FailureCase> {
  protected:
    // Sets up the failure in the agenda `ext`; a lock it takes is kept in `lock`.
    void Arrange(Failure failure, const std::string& ext) {
        switch (failure) {
            case Failure::SaveFirm:
                fault = pass_testing::RefuseSavesAfter(TableFile(FirmsTable(ext)), 1);
                break;
            case Failure::SaveAccount:
                fault = pass_testing::RefuseSavesAfter(TableFile(AccountsTable(ext)), 0);
                break;
            case Failure::OpenFirms:
                ASSERT_EQ(lock.Open(folder.Native(FirmsTable(ext))), 0);
                break;
            case Failure::OpenAccounts:
                ASSERT_EQ(lock.Open(folder.Native(AccountsTable(ext))), 0);
                break;
            case Failure::SetIndex:
                // Without Ucet the index cannot be had.
                folder.AddTable(AccountsTable(ext),
                                {{"Druh", 'N', 2}, {"CisPartn", 'N', 8}, {"KodBanky", 'C', 11}},
                                {{"0", "1", "KB01"}, {"0", "1", "KB01"}});
                break;
            case Failure::Delete:
                fault = pass_testing::RefuseDeletes(TableFile(AccountsTable(ext)));
                break;
        }
    }
    // Held by the test as another program would hold it.
    engine::Table lock;
};

TEST_P(PassFailureKindTest, StopsThePassWithItsMessageAndLeavesTheWindowUsable) {
    const FailureCase& c = GetParam();
    MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    const std::string first = ListedExts()[0];
    ASSERT_NO_FATAL_FAILURE(Arrange(c.failure, first));
    TakeSnapshot();
    TextSpy status(form->lblStatus);
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});

    const std::string message = std::string("Error OK: ") + c.messageStart +
                                TablePath(c.inAccounts ? AccountsTable(first) : FirmsTable(first)) +
                                ".DAT";
    EXPECT_EQ(MessageHeads(), std::vector<std::string>{message});
    ASSERT_FALSE(status.texts.empty());
    EXPECT_EQ(status.texts.back(), kStopped);
    ExpectWindowUsable(true);
    EXPECT_EQ(form->BFTable1.Tag, 0);

    // The failure stands: Finish again stops the same way and changes nothing more.
    const TableDumps afterFinish = DumpAll();
    services.messages.clear();
    Finish({ui::kAnswerOk});
    EXPECT_EQ(MessageHeads(), std::vector<std::string>{message});
    EXPECT_EQ(status.texts.back(), kStopped);
    EXPECT_EQ(DumpAll(), afterFinish);

    lock.Close();
    TableDumps changed;
    if (c.firmsAfter) changed[FirmsTable(first)] = *c.firmsAfter;
    if (c.accountsAfter) changed[AccountsTable(first)] = *c.accountsAfter;
    ExpectTables(changed);
    ExpectNoTableOpen();
}

INSTANTIATE_TEST_SUITE_P(
    Failures, PassFailureKindTest,
    ::testing::Values(
        FailureCase{"SaveInAddressBook", Failure::SaveFirm, "Nastala chyba při ukládání záznamu v ",
                    false,
                    std::vector<std::string>{"KB02|Nová banka|Dodavatel Novák|1",
                                             "0800|Česká spořitelna|Dodavatel Dvořák|2",
                                             "kb01|stará|Dodavatel Černý|3"},
                    std::nullopt},
        FailureCase{"SaveInAccounts", Failure::SaveAccount, "Nastala chyba při ukládání záznamu v ",
                    true, kFirmsAfter, std::nullopt},
        FailureCase{"OpenOfLockedAddressBook", Failure::OpenFirms,
                    "Nastala chyba při otevírání databáze ", false, std::nullopt, std::nullopt},
        // Found by the preview, before anything is written.
        FailureCase{"OpenOfLockedAccounts", Failure::OpenAccounts,
                    "Nastala chyba při otevírání databáze ", true, std::nullopt, std::nullopt},
        FailureCase{"SetIndexOnAccountsWithoutUcet", Failure::SetIndex,
                    "Nastala chyba při nastavení indexu v ", true, std::nullopt, std::nullopt},
        FailureCase{"DeleteOfARepeat", Failure::Delete, "Nastala chyba při mazání záznamu v ", true,
                    kFirmsAfter,
                    std::vector<std::string>{"0|1|19-1234|KB02", "0|1|19-1234|KB02",
                                             "0|2|55-9999|0800", "1|1|19-1234|KB02"}}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// An error raised by the component, not a result: the default error report shows it, and the
// window is not left locked.
TEST_F(PassFailureTest, RaisedErrorGoesToTheErrorReportAndUnlocksTheWindow) {
    struct Case {
        const char* name;
        // Breaks a table of the listed agendas; returns the text the report must show.
        std::string (*arrange)(testing_support::TestDataFolder& folder,
                               const std::vector<std::string>& exts);
        // Tables changed before the error, by the listed agendas.
        TableDumps (*changed)(const std::vector<std::string>& exts);
        // Raised by the pass, not by the preview: a box of what the run left follows the report.
        bool inPass;
    } cases[] = {
        {"broken accounts file of the second agenda",
         [](testing_support::TestDataFolder& folder, const std::vector<std::string>& exts) {
             folder.WriteFile(AccountsTable(exts[1]) + ".DAT", "not a table");
             return Cz("Soubor ") + folder.DataPath() + AccountsTable(exts[1]) + ".DAT" +
                    Cz(" není platná tabulka: soubor je kratší než hlavička tabulky.");
         },
         // The preview meets it before anything is written.
         [](const std::vector<std::string>&) { return TableDumps{}; }, false},
        {"address book without a bank name, raised with the table open",
         [](testing_support::TestDataFolder& folder, const std::vector<std::string>& exts) {
             folder.AddTable(FirmsTable(exts[0]),
                             {{"KodBanky", 'C', 11}, {"Nazev", 'C', 40}, {"CisPartn", 'N', 8}},
                             {{"KB01", "Firma A", "1"}});
             return Cz("Tabulka ") + folder.DataPath() + FirmsTable(exts[0]) + ".DAT" +
                    Cz(" nemá pole Banka.");
         },
         [](const std::vector<std::string>&) { return TableDumps{}; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.errorReports.clear();
        services.messages.clear();
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}, {"002", "Beta", kFirms, kAccounts}});
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        const std::vector<std::string> exts = ListedExts();
        const std::string reportText = c.arrange(folder, exts);
        TakeSnapshot();
        FillCodes("KB01", "KB02", "Nová banka");
        if (c.inPass) {
            Finish({ui::kAnswerOk});
        } else {
            Finish({});
        }

        ASSERT_EQ(services.errorReports.size(), 1u);
        EXPECT_EQ(services.errorReports[0].title, Cz("Doplněk Vazuz A3"));
        EXPECT_EQ(services.errorReports[0].text, reportText);
        if (c.inPass) {
            // After the report: what the run had changed, the way back, and where it is.
            EXPECT_EQ(MessageLog(),
                      std::vector<std::string>{
                          "Warning OK: Záměna byla zastavena. Do té doby bylo změněno firem: 0, "
                          "bankovních účtů: 0, odstraněno duplicitních účtů: 0.\rTabulky "
                          "vrátíte do stavu před záměnou tlačítkem Obnovit ze zálohy… na první "
                          "stránce průvodce.\rZáloha a protokol: " +
                          RunFolder()});
        } else {
            EXPECT_TRUE(services.messages.empty());
        }
        EXPECT_EQ(form->lblStatus.Text(), Cz(kStopped));
        ExpectWindowUsable(true);
        EXPECT_TRUE(form->RequestClose());
        ExpectTables(c.changed(exts));
        ExpectNoTableOpen();
    }
}

// Memory that runs out in the preview or in the pass is reported in Czech, as any error there
// is, and the window stays usable: the next Finish carries the run out.
TEST_F(PassFailureTest, RunningOutOfMemoryIsReportedInCzechAndTheWindowStaysUsable) {
    struct Case {
        const char* name;
        // The call that runs out of memory: the preview reads before the pass saves.
        const char* call;
        bool inPass;
    } cases[] = {
        {"in the preview", "Value", false},
        {"in the pass", "Save", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        services.errorReports.clear();
        services.messages.clear();
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
        ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
        TakeSnapshot();
        FillCodes("KB01", "KB02", "Nová banka");
        script.outOfMemoryAt = c.call;
        if (c.inPass) {
            Finish({ui::kAnswerOk});
        } else {
            Finish({});
        }

        ASSERT_EQ(services.errorReports.size(), 1u);
        EXPECT_EQ(services.errorReports[0].title, Cz("Doplněk Vazuz A3"));
        EXPECT_EQ(services.errorReports[0].text, Cz("Nedostatek paměti."));
        EXPECT_EQ(MessageHeads().size(), c.inPass ? 1u : 0u);
        EXPECT_EQ(form->lblStatus.Text(), Cz(kStopped));
        ExpectWindowUsable(true);
        ExpectTables({});
        ExpectNoTableOpen();

        services.messages.clear();
        Finish({ui::kAnswerOk});
        EXPECT_EQ(form->lblStatus.Text(), Cz(kDone));
        EXPECT_EQ(services.errorReports.size(), 1u);
        ExpectTables({{FirmsTable("001"), kFirmsAfter}, {AccountsTable("001"), kAccountsAfter}});
    }
}

}  // namespace
