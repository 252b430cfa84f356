#include <gtest/gtest.h>

#include "app/nahled/nahled_form.h"
#include "data/file_system.h"
#include "tests/unit/test_data_folder.h"
#include "tests/unit/wizard_fixture.h"

namespace {

using testing_support::WizardTest;
using text::Cz;
using ui::MessageButtons;
using ui::MessageKind;

struct ButtonState {
    int page;
    bool previous, next, quit;
    const char* nextCaption;
    bool codeFields;
};

void ExpectState(app::TfrmMain& f, const ButtonState& s) {
    EXPECT_EQ(f.pgcMain.ActivePageIndex(), s.page);
    EXPECT_EQ(f.btnPredchozi.Enabled(), s.previous);
    EXPECT_EQ(f.btnDalsi.Enabled(), s.next);
    EXPECT_EQ(f.btnKonec.Enabled(), s.quit);
    EXPECT_EQ(f.btnDalsi.Text(), Cz(s.nextCaption));
    for (ui::Control* c : testing_support::CodeControls(f)) {
        EXPECT_EQ(c->Enabled(), s.codeFields) << c->Name();
    }
}

const ButtonState kWelcome{0, false, true, true, "Další >", true};
const ButtonState kChoosing{1, true, true, true, "Další >", true};
const ButtonState kReady{2, true, true, true, "Dokončit", true};
const ButtonState kDone{2, true, false, true, "Dokončit", true};

class MainFormTest : public WizardTest {
  protected:
    void SetUp() override {
        WizardTest::SetUp();
        // The pass forms the folder as "AGENDA." + extension; this file system tells case apart.
        folder.AddAgenda("AGENDA.001", "Firma");
        folder.AddProbeTable();
        folder.AddTable("AGENDA.001/ADRESARF", {{"KodBanky", 'C', 11}, {"Banka", 'C', 50}},
                        {{"0100", "Stará"}});
    }
    // Starts on a data folder with one agenda, so that page 2 lets the user on.
    app::TfrmMain& StartOnFolder() {
        app::TfrmMain& f = Start();
        f.edtRezovDataPath.SetText(folder.Path());
        return f;
    }
    // The preview of the next Finish is carried out.
    void CarryOutPreview() {
        services.modalScripts.push_back(
            [](ui::Form& shown) { dynamic_cast<app::TfrmNahled&>(shown).btnProvest.Click(); });
    }
    void GoToFinalPage() {
        form->btnDalsi.Click();
        form->btnDalsi.Click();
        ASSERT_EQ(form->pgcMain.ActivePageIndex(), 2);
    }
    testing_support::TestDataFolder folder;
};

TEST_F(MainFormTest, StartsOnTheWelcomePageWithTitleAndVersion) {
    app::TfrmMain& f = Start();
    EXPECT_EQ(f.Text(), Cz("Doplněk Vazuz A3"));
    EXPECT_EQ(f.ClientWidth(), 519);
    EXPECT_EQ(f.ClientHeight(), 377);
    EXPECT_EQ(f.Verze, "1.01 FREE");
    EXPECT_EQ(f.lblVerze.Text(), "Verze 1.01 FREE");
    EXPECT_EQ(f.DataPath, "");
    EXPECT_EQ(f.pgcMain.PageCount(), 3);
    ExpectState(f, kWelcome);
    EXPECT_EQ(f.btnPredchozi.Text(), Cz("< Předchozí"));
    EXPECT_EQ(f.btnKonec.Text(), "Konec");
}

TEST_F(MainFormTest, LayoutPlacesControlsAtTheirPositions) {
    app::TfrmMain& f = Start();
    struct Place {
        ui::Control* control;
        ui::Bounds bounds;
    } places[] = {
        {&f.panInfo, {0, 0, 519, 65}},           {&f.panBtn, {0, 335, 519, 42}},
        {&f.pgcMain, {0, 65, 519, 270}},         {&f.btnDalsi, {435, 11, 75, 25}},
        {&f.btnPredchozi, {355, 11, 75, 25}},    {&f.btnKonec, {276, 11, 75, 25}},
        {&f.edtRezovDataPath, {8, 24, 497, 21}}, {&f.clbSeznamAgend, {8, 80, 497, 169}},
        {&f.edtPuvodniKod, {8, 24, 113, 21}},    {&f.btnPuvodniKodVyber, {120, 24, 17, 21}},
        {&f.edtNovyKod, {184, 24, 113, 21}},     {&f.btnNovyKodVyber, {296, 24, 17, 21}},
        {&f.edtNovyNazev, {184, 72, 313, 21}},   {&f.Label13, {8, 112, 70, 13}},
        {&f.Label17, {8, 176, 166, 13}},         {&f.Image7, {168, 78, 6, 9}},
    };
    for (const auto& p : places) {
        const ui::Bounds& b = p.control->GetBounds();
        EXPECT_EQ(b.left, p.bounds.left) << p.control->Name();
        EXPECT_EQ(b.top, p.bounds.top) << p.control->Name();
        EXPECT_EQ(b.width, p.bounds.width) << p.control->Name();
        EXPECT_EQ(b.height, p.bounds.height) << p.control->Name();
    }
    EXPECT_EQ(f.edtPuvodniKod.maxLength, 11);
    EXPECT_EQ(f.edtNovyKod.maxLength, 11);
    EXPECT_EQ(f.edtNovyNazev.maxLength, 50);
    EXPECT_EQ(f.Label1.Text().substr(0, 25), std::string(24, ' ') + Cz("z"));
    EXPECT_EQ(f.Label16.Text().substr(0, 57), std::string(56, ' ') + "U");
    EXPECT_TRUE(f.Label8.bold);
    EXPECT_EQ(f.Label14.color, ui::kColorBlue);
    EXPECT_TRUE(f.Label14.underline);
}

TEST_F(MainFormTest, NextAndPreviousWalkThePagesWithTheirButtonStates) {
    app::TfrmMain& f = StartOnFolder();
    f.btnPredchozi.Click();  // disabled on page 1: nothing happens
    ExpectState(f, kWelcome);
    f.btnDalsi.Click();
    ExpectState(f, kChoosing);
    EXPECT_EQ(f.DataPath, folder.DataPath());
    f.btnDalsi.Click();
    ExpectState(f, kReady);
    EXPECT_EQ(f.lblStatus.Text(), Cz("Operaci spustíte tlačítkem [Dokončit]"));
    f.btnPredchozi.Click();
    ExpectState(f, kChoosing);
    f.btnPredchozi.Click();
    ExpectState(f, kWelcome);
}

TEST_F(MainFormTest, FolderFieldFormsTheDataPathWithOneTrailingSeparator) {
    const std::string sep(1, data::kPathSeparator);
    struct Case {
        std::string field, dataPath;
    } cases[] = {{"", sep}, {"data", "data" + sep}, {"data" + sep, "data" + sep}};
    for (const auto& c : cases) {
        app::TfrmMain& f = Start();
        f.edtRezovDataPath.SetText(c.field);
        f.btnDalsi.Click();
        EXPECT_EQ(f.DataPath, c.dataPath) << c.field;
        EXPECT_EQ(f.edtRezovDataPath.Text(), c.field);
    }
}

TEST_F(MainFormTest, FinishRefusesEmptyOrBlankCodesWithOneWarning) {
    struct Case {
        const char* oldCode;
        const char* newCode;
    } cases[] = {{"", ""}, {"", "0100"}, {"0100", ""}, {"   ", "0100"}, {"0100", " \t"}};
    StartOnFolder();
    GoToFinalPage();
    for (const auto& c : cases) {
        FillCodes(c.oldCode, c.newCode, "Banka");
        services.messages.clear();
        services.messageAnswers = {ui::kAnswerOk};
        form->btnDalsi.Click();
        ASSERT_EQ(services.messages.size(), 1u);
        EXPECT_EQ(services.messages[0].text, Cz("Původní i nový kód banky musí být vyplněn."));
        EXPECT_EQ(services.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(services.messages[0].buttons, MessageButtons::Ok);
        ExpectState(*form, kReady);
    }
}

TEST_F(MainFormTest, EmptyBankNameIsQuestionedAndOnlyYesGoesOn) {
    StartOnFolder();
    GoToFinalPage();
    FillCodes("0100", "0800", "");
    services.messageAnswers = {ui::kAnswerNo};
    form->btnDalsi.Click();
    ASSERT_EQ(services.messages.size(), 1u);
    EXPECT_EQ(services.messages[0].text,
              Cz("Políčko Název banky obsahuje prázný řetězec, bude tedy v adresáři firem "
                 "vymazáno. Chcete přesto pokračovat?"));
    EXPECT_EQ(services.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(services.messages[0].buttons, MessageButtons::YesNo);
    ExpectState(*form, kReady);

    services.messageAnswers = {ui::kAnswerYes, ui::kAnswerOk};
    CarryOutPreview();
    form->btnDalsi.Click();
    ExpectState(*form, kDone);
    const text::AnsiString summary = services.messages.back().text;
    EXPECT_EQ(summary.substr(0, summary.find(Cz("\rZáloha a protokol: "))),
              Cz("Operace byla dokončena.\r\rZměněno firem: 1, bankovních účtů: 0, odstraněno "
                 "duplicitních účtů: 0."));
}

TEST_F(MainFormTest, PreviousAndNextAfterARunLeadToReadyAgainWithTheFieldsKept) {
    StartOnFolder();
    GoToFinalPage();
    FillCodes("0100", "0800", "Banka");
    services.messageAnswers = {ui::kAnswerOk};
    CarryOutPreview();
    form->btnDalsi.Click();
    ExpectState(*form, kDone);
    form->btnPredchozi.Click();
    ExpectState(*form, kChoosing);
    form->btnDalsi.Click();
    ExpectState(*form, kReady);
    EXPECT_EQ(form->edtPuvodniKod.Text(), "0100");
    EXPECT_EQ(form->edtNovyNazev.Text(), "Banka");
}

TEST_F(MainFormTest, QuitEndsTheProgramWithoutAQuestion) {
    Start();
    form->btnKonec.Click();
    EXPECT_TRUE(services.quitRequested);
    EXPECT_TRUE(services.messages.empty());
}

TEST_F(MainFormTest, BothLinkLabelsOpenTheSameAddress) {
    Start();
    form->Label7.Click();
    form->Label14.Click();
    ASSERT_EQ(services.openedUrls.size(), 2u);
    EXPECT_EQ(services.openedUrls[0], services.openedUrls[1]);
    EXPECT_EQ(services.openedUrls[0], "https://" + form->Label14.Text());
}

TEST_F(MainFormTest, CloseIsAllowedOutsideThePass) {
    Start();
    EXPECT_TRUE(form->RequestClose());
}

}  // namespace
