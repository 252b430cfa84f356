// The preview dialog: its grid reads as figures, and its line about the backup shows the whole run
// folder, however deep the data folder lies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/nahled/nahled_form.h"
#include "ui/headless/headless_services.h"

namespace {

using text::Cz;

TEST(NahledFormTest, TheBackupLineHasRoomForTheWholeFolder) {
    ui::headless::HeadlessServices services;
    ui::Application app(services);
    const std::vector<passes::AgendaPreview> agendas = {{Cz("Alfa"), "001", 2, 3, 1, 0, 10, 20}};
    const std::string prefix = Cz("Před zápisem budou tabulky zálohovány do složky ");
    const std::string usual =
        prefix + Cz("C:\\data\\Zálohy záměny kódů\\2026-12-13 04.30.15 6100 za 5500\\.");
    std::string deep = prefix + "C:";
    while (deep.size() < 400) deep += Cz("\\Účetní data společnosti s velmi dlouhým názvem");
    deep += ".";

    app::TfrmNahled usualForm(app, "6100", "5500", agendas, usual);
    const ui::Bounds usualLine = usualForm.lblZaloha.GetBounds();
    // A usual path takes two lines of 13 pixels.
    EXPECT_EQ(usualLine.height, 26);

    app::TfrmNahled deepForm(app, "6100", "5500", agendas, deep);
    const ui::Bounds deepLine = deepForm.lblZaloha.GetBounds();
    // Room for every character at 6 pixels, the widest average of the window font, and lines of
    // 13 pixels.
    EXPECT_GE(static_cast<long>(deepLine.width) * deepLine.height,
              static_cast<long>(deep.size()) * 6 * 13);
    EXPECT_EQ(deepLine.height % 13, 0);
    // The dialog grows by as much, and its buttons stay below the line.
    EXPECT_EQ(deepForm.GetBounds().height - usualForm.GetBounds().height,
              deepLine.height - usualLine.height);
    EXPECT_GE(deepForm.btnProvest.GetBounds().top, deepLine.top + deepLine.height);
}

TEST(NahledFormTest, TheGridReadsAsFiguresWithTheTotalSetApart) {
    ui::headless::HeadlessServices services;
    ui::Application app(services);
    const std::vector<passes::AgendaPreview> agendas = {{Cz("Alfa"), "001", 2, 3, 1, 4, 10, 20},
                                                        {Cz("Beta"), "002", 5, 0, 0, 0, 10, 20}};
    app::TfrmNahled form(app, "6100", "5500", agendas, "");
    const ui::DataGrid& grid = form.grNahled;

    struct Column {
        const char* title;
        ui::Alignment alignment;
    };
    const Column expected[] = {{"Agenda", ui::Alignment::Left},
                               {"Firmy", ui::Alignment::Right},
                               {"Bankovní účty", ui::Alignment::Right},
                               {"Duplicitní účty k odstranění", ui::Alignment::Right},
                               {"Přeskočené řádky", ui::Alignment::Right}};
    ASSERT_EQ(grid.columns.size(), std::size(expected));
    for (size_t i = 0; i < grid.columns.size(); ++i) {
        EXPECT_EQ(grid.columns[i].title, Cz(expected[i].title));
        EXPECT_EQ(grid.columns[i].alignment, expected[i].alignment) << expected[i].title;
    }

    // The last row is the total, and the grid sets it apart.
    ASSERT_EQ(grid.source->RowCount(), 3);
    EXPECT_EQ(grid.source->Cell(2, "Agenda"), "Celkem");
    EXPECT_EQ(grid.source->Cell(2, "Firmy"), "7");
    EXPECT_TRUE(grid.totalRow);

    // Nothing is selected when the preview opens; a row the user picks is.
    EXPECT_EQ(grid.source->CurrentRow(), -1);
    form.grNahled.SelectRow(1);
    EXPECT_EQ(grid.source->CurrentRow(), 1);
    EXPECT_EQ(grid.source->Cell(1, "Agenda"), Cz("Beta (002)"));
}

}  // namespace
