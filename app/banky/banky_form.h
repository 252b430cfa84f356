// The bank picker: the bank list in a grid, OK and Storno.
#pragma once

#include "app/mem_table_grid_source.h"
#include "data/mem_table.h"
#include "ui/controls.h"

namespace app {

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
