#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/maker.h"
#include "component/engine/table.h"
#include "tests/passes/pass_fixture.h"

namespace {

using pass_testing::FirmsTable;
using pass_testing::kAccounts;
using pass_testing::kFirms;
using text::Cz;

class AccessCheckTest : public pass_testing::PassTest {
  protected:
    void SetUp() override {
        PassTest::SetUp();
        MakeFolder({{"001", "Alfa", kFirms, kAccounts}});
        folder.AddTable("BANKY", {{"Nazev", 'C', 50}, {"Kod", 'C', 4}},
                        {{"Komerční banka", "0100"}});
    }
};

TEST_F(AccessCheckTest, OpensTheProbeAndLeavesNoTableOpen) {
    ASSERT_NO_FATAL_FAILURE(StartOnAgendaPage());
    EXPECT_TRUE(form->CheckTableAccess());
    EXPECT_EQ(opened, std::vector<std::filesystem::path>{TableFile("PRISTUP")});
    EXPECT_TRUE(services.messages.empty());
    ExpectNoTableOpen();

    // A table left open from before is closed first.
    ASSERT_EQ(form->BFTable1.Open(TablePath(FirmsTable("001"))), 0);
    form->BFTable1.Tag = 1;
    EXPECT_TRUE(form->CheckTableAccess());
    ExpectNoTableOpen();
}

TEST_F(AccessCheckTest, ProbeThatCannotBeOpenedKeepsPageTwo) {
    const std::string accessError =
        Cz("Soubor ") + TablePath("PRISTUP.DAT") +
        Cz(" není platná tabulka: soubor je kratší než hlavička tabulky");
    struct Case {
        const char* name;
        // The probe's file content; nullopt: no such file.
        std::optional<std::string> probe;
        text::AnsiString message;
        // The component runs out of memory as it opens the probe.
        bool outOfMemory = false;
    } cases[] = {
        {"missing", std::nullopt,
         Cz("Nastala chyba při otevírání databáze ") + TablePath("PRISTUP.DAT")},
        {"broken", "not a table",
         Cz("Při pokusu o přístup na databázový objekt došlo k následující chybě:\r\r") +
             accessError +
             Cz("\r\rMožné příčiny: \r• na tomto počítači není nainstalován program Vazuz A3\r• "
                "knihovna pro přístup není zaregistrována\r\rKontaktujte prosím technickou "
                "podporu výhradně na e-mailu ") +
             Cz(app::maker::kSupportEmail)},
        {"out of memory", std::nullopt,
         Cz("Při pokusu o přístup na databázový objekt došlo k následující chybě:\r\r"
            "Nedostatek paměti\r\rMožné příčiny: \r• na tomto počítači není nainstalován "
            "program Vazuz A3\r• knihovna pro přístup není zaregistrována\r\rKontaktujte "
            "prosím technickou podporu výhradně na e-mailu ") +
             Cz(app::maker::kSupportEmail),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(TableFile("PRISTUP"));
        if (c.probe) folder.WriteFile("PRISTUP.DAT", *c.probe);
        services.messages.clear();
        ASSERT_NO_FATAL_FAILURE(StartOnAgendaPage());
        if (c.outOfMemory) script.outOfMemoryAt = "Open";
        services.messageAnswers = {ui::kAnswerOk};
        form->btnDalsi.Click();

        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, c.message);
        EXPECT_EQ(services.messages[0].kind, ui::MessageKind::Error);
        EXPECT_EQ(services.messages[0].buttons, ui::MessageButtons::Ok);
        EXPECT_EQ(form->pgcMain.ActivePageIndex(), 1);
        EXPECT_EQ(form->mtBanky.RecordCount(), 0) << "the bank list is not loaded";
        EXPECT_TRUE(services.errorReports.empty());
        ExpectNoTableOpen();
        // The bullets are the Windows-1250 bullet.
        if (c.probe || c.outOfMemory) {
            EXPECT_NE(c.message.find("\r\x95 na tomto"), std::string::npos);
        }
    }
}

TEST_F(AccessCheckTest, ClosedCheckDeletesTheMarkerFile) {
    struct Case {
        const char* name;
        void (*arrange)(const std::filesystem::path& marker);
        bool folderLeft;
    } cases[] = {
        {"no marker", [](const std::filesystem::path&) {}, false},
        {"deletable marker",
         [](const std::filesystem::path& marker) { std::ofstream(marker) << "lock"; }, false},
        // A folder of that name is no marker file.
        {"folder named like the marker",
         [](const std::filesystem::path& marker) {
             std::filesystem::create_directory(marker);
             std::ofstream(marker / "inside") << "x";
         },
         true},
    };
    ASSERT_NO_FATAL_FAILURE(StartOnAgendaPage());
    const std::filesystem::path marker = folder.Native("NET.ACC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(marker);
        c.arrange(marker);
        EXPECT_TRUE(form->CheckRezovS3Closed());
        EXPECT_FALSE(std::filesystem::is_regular_file(marker));
        EXPECT_EQ(std::filesystem::is_directory(marker), c.folderLeft);
    }
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(AccessCheckTest, MarkerThatCannotBeExaminedCountsAsThere) {
    ASSERT_NO_FATAL_FAILURE(StartOnAgendaPage());
    // The data folder reached through a link to itself: the system cannot say whether the marker
    // is there, so Vazuz A3 may be running.
    std::filesystem::create_directory_symlink("loop", folder.Native("loop"));
    const std::string dataPath = form->DataPath;
    form->DataPath = folder.DataPath() + "loop" + data::kPathSeparator;
    EXPECT_FALSE(form->CheckRezovS3Closed());
    form->DataPath = dataPath;
    EXPECT_TRUE(form->CheckRezovS3Closed());
}

TEST_F(AccessCheckTest, FinishDeletesTheMarkerAndRuns) {
    ASSERT_NO_FATAL_FAILURE(StartOnFinalPage());
    folder.WriteFile("NET.ACC", "lock");
    FillCodes("KB01", "KB02", "Nová banka");
    Finish({ui::kAnswerOk});
    EXPECT_FALSE(std::filesystem::exists(folder.Native("NET.ACC")));
    EXPECT_EQ(MessageHeads(), std::vector<std::string>{"Information OK: Operace byla dokončena."});
}

}  // namespace
