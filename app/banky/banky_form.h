// The bank picker: the bank list in a grid, OK and Storno.
#pragma once

#include "data/mem_table.h"
#include "ui/controls.h"

namespace app {

// Shows a working table in a grid; the grid's selected row is the table's current record.
class MemTableGridSource : public ui::GridSource {
  public:
    explicit MemTableGridSource(data::MemTable& table) : table_(table) {}
    int RowCount() override { return table_.RecordCount(); }
    text::AnsiString Cell(int row, const std::string& field) override;
    int CurrentRow() override { return table_.RecNo(); }
    void SetCurrentRow(int row) override { table_.SetRecNo(row); }

  private:
    data::MemTable& table_;
};

class TfrmBanky : public ui::Form {
  public:
    TfrmBanky(ui::Application& app, data::MemTable& banks);

    void FormShow();
    void UpdateOkButton();
    void btnOKClick();
    void btnStornoClick();
    void grBankyCellDblClick();

    ui::Panel panMain;
    ui::DataGrid grBanky;
    ui::Panel panBtn;
    ui::Button btnOK;
    ui::Button btnStorno;

  private:
    data::MemTable& mtBanky_;
    MemTableGridSource dsBanky_;
};

}  // namespace app
