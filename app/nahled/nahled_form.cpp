#include "app/nahled/nahled_form.h"

#include <algorithm>

#include "data/data_folder.h"
#include "passes/summary_text.h"

namespace app {
namespace {

using text::Cz;

constexpr int kMargin = 8;
constexpr int kRowHeight = 17;
constexpr int kTitleHeight = 21;
constexpr int kGridFrame = 4;
// The grid's column that marks the current row.
constexpr int kRowMarkerWidth = 11;
constexpr int kScrollBarWidth = 17;
// More rows than this scroll, so that the window stays within a small screen.
constexpr int kMostVisibleRows = 15;
constexpr int kLineHeight = 13;
// Wider than the window font's average character, so that an estimate of the lines a text
// wraps to is never short.
constexpr int kWidestAverageCharacter = 6;

// Lines enough for the backup line to wrap into: two for a usual path, and for a long one the
// lines its characters may fill and one more for the words that wrap early.
int BackupLineLines(std::size_t characters, int width) {
    const long long estimate =
        (static_cast<long long>(characters) * kWidestAverageCharacter + width - 1) / width;
    return estimate <= 2 ? 2 : static_cast<int>(estimate) + 1;
}

std::vector<data::ColumnDef> PreviewColumns() {
    std::vector<data::ColumnDef> columns;
    for (const char* name : {"Agenda", "Firmy", "Ucty", "Duplicity", "Preskocene"}) {
        columns.push_back({name, data::ColumnType::String, 300});
    }
    return columns;
}

}  // namespace

TfrmNahled::TfrmNahled(ui::Application& app, const text::AnsiString& oldCode,
                       const text::AnsiString& newCode,
                       const std::vector<passes::AgendaPreview>& agendas,
                       const text::AnsiString& backupLine)
    : ui::Form(app, "frmNahled", 0, 0),
      lblNahled("lblNahled", this, {}),
      grNahled("grNahled", this, {}),
      lblZaloha("lblZaloha", this, {}),
      btnProvest("btnProvest", this, {}),
      btnStorno("btnStorno", this, {}),
      mtNahled_(PreviewColumns()),
      // Figures to read, not rows to choose: no row is selected when the preview opens.
      dsNahled_(mtNahled_, MemTableGridSource::Start::Unselected) {
    SetText(Cz("Náhled záměny"));
    minimizeBox = false;
    const bool withSkipped = std::any_of(agendas.begin(), agendas.end(),
                                         [](const auto& agenda) { return agenda.skipped > 0; });
    lblNahled.SetText(Cz("Záměna kódu banky ") + oldCode + Cz(" za ") + newCode +
                      Cz(" provede tyto změny:"));
    lblNahled.autoSize = false;
    lblNahled.focusControl = &grNahled;
    // Screen readers name the grid by its heading.
    grNahled.SetText(lblNahled.Text());
    constexpr ui::Alignment kFigure = ui::Alignment::Right;
    grNahled.columns = {{"Agenda", "Agenda", 220},
                        {"Firmy", "Firmy", 60, kFigure},
                        {Cz("Bankovní účty"), "Ucty", 90, kFigure},
                        {Cz("Duplicitní účty k odstranění"), "Duplicity", 170, kFigure}};
    if (withSkipped) {
        grNahled.columns.push_back({Cz("Přeskočené řádky"), "Preskocene", 110, kFigure});
    }
    grNahled.rowHeight = kRowHeight;
    grNahled.totalRow = true;
    grNahled.source = &dsNahled_;
    grNahled.SetTabOrder(0);
    lblZaloha.SetText(backupLine);
    lblZaloha.autoSize = false;
    lblZaloha.wordWrap = true;
    btnProvest.SetText(Cz("Provést záměnu"));
    btnProvest.isDefault = true;
    btnProvest.SetTabOrder(1);
    btnStorno.SetText("Storno");
    btnStorno.isCancel = true;
    btnStorno.SetTabOrder(2);
    Fill(agendas, withSkipped);
    LayOut(mtNahled_.RecordCount());

    btnProvest.OnClick = [this] { btnProvestClick(); };
    btnStorno.OnClick = [this] { btnStornoClick(); };
}

void TfrmNahled::Fill(const std::vector<passes::AgendaPreview>& agendas, bool withSkipped) {
    passes::AgendaPreview total;
    total.name = Cz("Celkem");
    auto add = [&](const text::AnsiString& title, const passes::AgendaPreview& counts) {
        mtNahled_.Append();
        mtNahled_.SetString("Agenda", title);
        mtNahled_.SetString("Firmy", passes::FormatCount(counts.firms));
        mtNahled_.SetString("Ucty", passes::FormatCount(counts.accounts));
        mtNahled_.SetString("Duplicity", passes::FormatCount(counts.duplicates));
        if (withSkipped) mtNahled_.SetString("Preskocene", passes::FormatCount(counts.skipped));
        mtNahled_.Post();
    };
    for (const passes::AgendaPreview& agenda : agendas) {
        add(data::AgendaTitle(agenda.name, agenda.ext), agenda);
        total.firms += agenda.firms;
        total.accounts += agenda.accounts;
        total.duplicates += agenda.duplicates;
        total.skipped += agenda.skipped;
    }
    add(total.name, total);
    mtNahled_.First();
}

void TfrmNahled::LayOut(int rows) {
    int columnsWidth = 0;
    for (const ui::GridColumn& column : grNahled.columns) columnsWidth += column.width;
    const bool scrolls = rows > kMostVisibleRows;
    const int gridWidth =
        kRowMarkerWidth + columnsWidth + kGridFrame + (scrolls ? kScrollBarWidth : 0);
    const int gridHeight =
        kTitleHeight + std::min(rows, kMostVisibleRows) * kRowHeight + kGridFrame;
    const int clientWidth = gridWidth + 2 * kMargin;

    int top = kMargin;
    lblNahled.SetBounds({kMargin, top, gridWidth, 13});
    top += 13 + 6;
    grNahled.SetBounds({kMargin, top, gridWidth, gridHeight});
    top += gridHeight + 6;
    // Room for the whole backup folder's path, however deep the data folder lies.
    const int backupHeight = BackupLineLines(lblZaloha.Text().size(), gridWidth) * kLineHeight;
    lblZaloha.SetBounds({kMargin, top, gridWidth, backupHeight});
    top += backupHeight + kMargin;
    btnStorno.SetBounds({clientWidth - kMargin - 75, top, 75, 25});
    btnProvest.SetBounds({clientWidth - kMargin - 75 - 6 - 100, top, 100, 25});
    SetBounds({0, 0, clientWidth, top + 25 + kMargin});
}

void TfrmNahled::btnProvestClick() { SetModalResult(ui::kModalOk); }

void TfrmNahled::btnStornoClick() { SetModalResult(ui::kModalCancel); }

}  // namespace app
