#include <gtest/gtest.h>

#include <algorithm>

#include "data/data_folder.h"
#include "tests/unit/test_data_folder.h"
#include "tests/unit/wizard_fixture.h"

namespace {

using testing_support::TestDataFolder;
using testing_support::WizardTest;
using text::Cz;

const char kNoAgenda[] =
    "Nebyla nalezena žádná agenda, nelze pokračovat. Zkontrolujte umístění složky DATA.";
const char kNoTick[] = "Chcete-li pokračovat, musíte aktivovat alespoň jednu agendu.";

struct Agenda {
    std::string name, ext;
    bool checked;
};

std::vector<Agenda> Agendas(app::TfrmMain& f) {
    std::vector<Agenda> result;
    for (f.mtSeznamAgend.First(); !f.mtSeznamAgend.Eof(); f.mtSeznamAgend.Next()) {
        result.push_back({text::ToUtf8(f.mtSeznamAgend.GetString("Nazev")),
                          f.mtSeznamAgend.GetString("Ext"), f.mtSeznamAgend.GetBool("Checked")});
    }
    std::sort(result.begin(), result.end(), [](auto& a, auto& b) { return a.ext < b.ext; });
    return result;
}

TEST(AgendaExtensionTest, TakesTheTextAfterTheLastDotCutToTenCharacters) {
    struct Case {
        const char* folder;
        const char* ext;
    } cases[] = {{"Agenda.001", "001"},
                 {"Agenda.ABCDEFGHIJKL", "ABCDEFGHIJ"},
                 {"Agenda.A.B", "B"},
                 {"AGENDA.002", "002"},
                 {"Agenda.", ""}};
    for (const auto& c : cases) EXPECT_EQ(data::AgendaExtension(c.folder), c.ext) << c.folder;
}

class AgendaListTest : public WizardTest {
  protected:
    // The list as page 2 shows it: (line text, ticked) in order.
    std::vector<std::pair<std::string, bool>> Lines() {
        std::vector<std::pair<std::string, bool>> lines;
        for (int i = 0; i < form->clbSeznamAgend.Count(); ++i) {
            lines.emplace_back(text::ToUtf8(form->clbSeznamAgend.Item(i)),
                               form->clbSeznamAgend.Checked(i));
        }
        return lines;
    }
    void GoToAgendaPage() {
        form->edtRezovDataPath.SetText(folder.Path());
        form->btnDalsi.Click();
        ASSERT_EQ(form->pgcMain.ActivePageIndex(), 1);
    }
    void ExpectWarning(const char* utf8) {
        ASSERT_FALSE(services.messages.empty());
        EXPECT_EQ(services.messages.back().text, Cz(utf8));
        EXPECT_EQ(services.messages.back().kind, ui::MessageKind::Warning);
        EXPECT_EQ(services.messages.back().buttons, ui::MessageButtons::Ok);
    }
    TestDataFolder folder;
};

// The run addresses an agenda as "AGENDA." + Ext: a folder whose name is not exactly that would
// have its changes and its backup go to another folder, so it is not listed.
TEST_F(AgendaListTest, LeavesOutFoldersTheRunWouldNotAddress) {
    folder.AddAgenda("Agenda.stara.001", "Stará kopie");
    folder.AddAgenda("Agenda.001", "Pravá");
    folder.AddAgenda("Agenda.", "Bez přípony");
    folder.AddAgenda("Agenda.A.B", "Dvě tečky");
    folder.AddAgenda("Agenda.ABCDEFGHIJKL", "Dlouhá přípona");
    Start();
    GoToAgendaPage();

    const std::vector<Agenda> agendas = Agendas(*form);
    ASSERT_EQ(agendas.size(), 1u);
    EXPECT_EQ(agendas[0].ext, "001");
    EXPECT_EQ(agendas[0].name, "Pravá");
}

TEST(AgendaFolderNameTest, IsTheNameTheRunAddresses) {
    const struct {
        const char* name;
        bool agenda;
    } cases[] = {{"Agenda.001", true},
                 {"AGENDA.002", true},
                 {"agenda.x", true},
                 {"Agenda.ABCDEFGHIJ", true},
                 {"Agenda.ABCDEFGHIJK", false},
                 {"Agenda.", false},
                 {"Agenda.stara.001", false},
                 {"Agenda.A.B", false},
                 {"Agendy.001", false},
                 {"Agenda", false}};
    for (const auto& c : cases) EXPECT_EQ(data::IsAgendaFolderName(c.name), c.agenda) << c.name;
}

TEST_F(AgendaListTest, ListsAgendaFoldersByCompanyNameAllTicked) {
    folder.AddAgenda("Agenda.001", "Účetní kancelář Říha s.r.o.");
    folder.AddAgenda("AGENDA.002", "Žluťoučký kůň a.s.");
    folder.AddAgenda("agenda.003", "Malá písmena");
    folder.WriteFile("Agenda.004/AGENDA.INI", "[Jiná sekce]\r\nNazev=x\r\n");
    folder.AddAgenda("Agenda.ABCDEFGHIJ", std::nullopt);  // no AGENDA.INI
    folder.WriteFile("Agenda.TXT", "a file named like an agenda");
    folder.AddAgenda("Ostatni.005", "Not an agenda");
    Start();
    GoToAgendaPage();

    std::vector<Agenda> agendas = Agendas(*form);
    ASSERT_EQ(agendas.size(), 5u);
    EXPECT_EQ(agendas[0].ext, "001");
    EXPECT_EQ(agendas[0].name, "Účetní kancelář Říha s.r.o.");
    EXPECT_EQ(agendas[1].ext, "002");
    EXPECT_EQ(agendas[1].name, "Žluťoučký kůň a.s.");
    EXPECT_EQ(agendas[2].ext, "003");
    EXPECT_EQ(agendas[3].ext, "004");
    EXPECT_EQ(agendas[3].name, "???");
    EXPECT_EQ(agendas[4].ext, "ABCDEFGHIJ");
    EXPECT_EQ(agendas[4].name, "???");
    for (const Agenda& a : agendas) EXPECT_TRUE(a.checked) << a.ext;

    // The check list shows the table's records line by line, in the table's order.
    int line = 0;
    for (form->mtSeznamAgend.First(); !form->mtSeznamAgend.Eof(); form->mtSeznamAgend.Next()) {
        EXPECT_EQ(form->clbSeznamAgend.Item(line), form->mtSeznamAgend.GetString("Nazev"));
        EXPECT_TRUE(form->clbSeznamAgend.Checked(line));
        ++line;
    }
    EXPECT_EQ(line, form->clbSeznamAgend.Count());
}

TEST_F(AgendaListTest, AnAgendaFolderWithoutPermissionsIsStillListed) {
    folder.AddAgenda("Agenda.001", "Zamčená");
    std::filesystem::permissions(folder.Native("Agenda.001"), std::filesystem::perms::none);
    Start();
    GoToAgendaPage();
    std::filesystem::permissions(folder.Native("Agenda.001"), std::filesystem::perms::owner_all);
    ASSERT_EQ(form->clbSeznamAgend.Count(), 1);
}

TEST_F(AgendaListTest, DefaultDataFolderComesFromSetupIniAndDizo3Ini) {
    TestDataFolder data;
    data.AddAgenda("Agenda.001", "Výchozí firma");
    folder.WriteFile("setup.ini", "[InstParams]\r\nLocalPath=" + folder.Path() + "\r\n");
    folder.WriteFile("dizo3.ini", "[Directory]\r\nDataRoot=" + data.Path() + "\r\n");
    Start({folder.DataPath() + "setup.ini"});
    form->btnDalsi.Click();
    EXPECT_EQ(form->edtRezovDataPath.Text(), data.DataPath());
    EXPECT_EQ(form->DataPath, data.DataPath());
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, bool>>{{"Výchozí firma", true}}));
}

TEST_F(AgendaListTest, MissingConfigurationLeavesTheFieldEmpty) {
    struct Case {
        const char* name;
        std::string setup, dizo3;
    } cases[] = {
        {"no setup.ini", "", ""},
        {"no LocalPath", "[InstParams]\r\nOther=x\r\n", "[Directory]\r\nDataRoot=/x\r\n"},
        {"no dizo3.ini", "[InstParams]\r\nLocalPath=" + folder.Path() + "/missing\r\n", ""},
        {"empty DataRoot", "[InstParams]\r\nLocalPath=" + folder.Path() + "\r\n",
         "[Directory]\r\nDataRoot=\r\n"},
    };
    for (const auto& c : cases) {
        TestDataFolder config;
        if (!c.setup.empty()) config.WriteFile("setup.ini", c.setup);
        if (!c.dizo3.empty()) folder.WriteFile("dizo3.ini", c.dizo3);
        EXPECT_EQ(data::ReadDefaultDataPath(config.DataPath() + "setup.ini"), "") << c.name;
        Start({config.DataPath() + "setup.ini"});
        form->btnDalsi.Click();
        EXPECT_EQ(form->edtRezovDataPath.Text(), "") << c.name;
        EXPECT_EQ(form->DataPath, std::string(1, data::kPathSeparator)) << c.name;
        EXPECT_EQ(form->pgcMain.ActivePageIndex(), 1) << c.name;
    }
}

TEST_F(AgendaListTest, AFilledFieldIsNotReplacedByTheDefault) {
    TestDataFolder other;
    other.AddAgenda("Agenda.009", "Jiná");
    folder.AddAgenda("Agenda.001", "Zadaná");
    other.WriteFile("setup.ini", "[InstParams]\r\nLocalPath=" + other.Path() + "\r\n");
    other.WriteFile("dizo3.ini", "[Directory]\r\nDataRoot=" + other.Path() + "\r\n");
    Start({other.DataPath() + "setup.ini"});
    GoToAgendaPage();
    EXPECT_EQ(form->edtRezovDataPath.Text(), folder.Path());
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, bool>>{{"Zadaná", true}}));
}

TEST_F(AgendaListTest, NextRefusesAnEmptyListAndAListWithoutTicks) {
    Start();
    GoToAgendaPage();
    services.messageAnswers = {ui::kAnswerOk};
    form->btnDalsi.Click();
    ExpectWarning(kNoAgenda);
    EXPECT_EQ(form->pgcMain.ActivePageIndex(), 1);

    folder.AddAgenda("Agenda.001", "A");
    folder.AddAgenda("Agenda.002", "B");
    form->edtRezovDataPath.SetText(folder.DataPath());  // a change of the text rescans
    ASSERT_EQ(form->clbSeznamAgend.Count(), 2);
    form->clbSeznamAgend.Toggle(0);
    form->clbSeznamAgend.Toggle(1);
    services.messageAnswers = {ui::kAnswerOk};
    form->btnDalsi.Click();
    ExpectWarning(kNoTick);
    EXPECT_EQ(form->pgcMain.ActivePageIndex(), 1);
    EXPECT_FALSE(form->clbSeznamAgend.Checked(0));
    EXPECT_FALSE(form->clbSeznamAgend.Checked(1));
}

TEST_F(AgendaListTest, NextStoresTheTicksAndARebuildTicksEveryLineAgain) {
    folder.AddProbeTable();
    folder.AddAgenda("Agenda.001", "A");
    folder.AddAgenda("Agenda.002", "B");
    Start();
    GoToAgendaPage();
    form->clbSeznamAgend.Toggle(1);
    form->btnDalsi.Click();
    ASSERT_EQ(form->pgcMain.ActivePageIndex(), 2);
    form->mtSeznamAgend.First();
    EXPECT_TRUE(form->mtSeznamAgend.GetBool("Checked"));
    form->mtSeznamAgend.Next();
    EXPECT_FALSE(form->mtSeznamAgend.GetBool("Checked"));

    // Back to page 2: the ticks stay; back to page 1 and on: every line is ticked again.
    form->btnPredchozi.Click();
    EXPECT_FALSE(form->clbSeznamAgend.Checked(1));
    form->btnPredchozi.Click();
    form->btnDalsi.Click();
    EXPECT_TRUE(form->clbSeznamAgend.Checked(0));
    EXPECT_TRUE(form->clbSeznamAgend.Checked(1));
}

TEST_F(AgendaListTest, TypingAPathRebuildsTheListAfterEveryCharacter) {
    folder.AddAgenda("Agenda.001", "Firma");
    Start();
    std::string typed;
    for (char c : folder.Path()) {
        typed += c;
        form->edtRezovDataPath.SetText(typed);
        EXPECT_EQ(form->DataPath.back(), data::kPathSeparator);
        if (typed != folder.Path()) {
            EXPECT_EQ(form->clbSeznamAgend.Count(), 0) << typed;
        }
    }
    EXPECT_EQ(form->DataPath, folder.DataPath());
    EXPECT_EQ(Lines(), (std::vector<std::pair<std::string, bool>>{{"Firma", true}}));
}

TEST_F(AgendaListTest, BrowseDialogStartsWhereItShouldAndFillsTheField) {
    folder.AddAgenda("Agenda.001", "Firma");
    const std::string root(1, data::kPathSeparator);
    Start();
    // Empty field, nothing confirmed yet: the root. Cancel changes nothing.
    services.folderAnswers = {std::nullopt};
    form->edtRezovDataPath.Browse();
    EXPECT_EQ(services.browseStarts.back(), root);
    EXPECT_EQ(form->edtRezovDataPath.Text(), "");

    // Confirmed: the field holds the path and the list follows.
    services.folderAnswers = {folder.Path()};
    form->edtRezovDataPath.Browse();
    EXPECT_EQ(form->edtRezovDataPath.Text(), folder.Path());
    EXPECT_EQ(form->clbSeznamAgend.Count(), 1);

    // A field naming no folder starts at the root; an emptied field at the folder confirmed last.
    form->edtRezovDataPath.SetText(folder.Path() + "/missing");
    services.folderAnswers = {std::nullopt};
    form->edtRezovDataPath.Browse();
    EXPECT_EQ(services.browseStarts.back(), root);
    form->edtRezovDataPath.SetText("");
    services.folderAnswers = {std::nullopt};
    form->edtRezovDataPath.Browse();
    EXPECT_EQ(services.browseStarts.back(), folder.Path());
    EXPECT_EQ(services.browsePrompts.back(), text::Cz("Vyberte složku DATA programu Vazuz A3."));
}

}  // namespace
