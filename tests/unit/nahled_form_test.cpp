// The preview dialog's line about the backup: the whole run folder shows, however deep the data
// folder lies.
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

}  // namespace
