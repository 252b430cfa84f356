// The preview before a run: what the replacement will change in each agenda, to be carried out
// or called off.
#pragma once

#include <vector>

#include "app/mem_table_grid_source.h"
#include "data/mem_table.h"
#include "passes/preview.h"
#include "ui/controls.h"

namespace app {

class TfrmNahled : public ui::Form {
  public:
    // Codes as they will be compared and written; `backupLine` says where the tables are backed
    // up (empty: nothing is said).
    TfrmNahled(ui::Application& app, const text::AnsiString& oldCode,
               const text::AnsiString& newCode, const std::vector<passes::AgendaPreview>& agendas,
               const text::AnsiString& backupLine);

    void btnProvestClick();
    void btnStornoClick();

    ui::Label lblNahled;
    ui::DataGrid grNahled;
    ui::Label lblZaloha;
    ui::Button btnProvest;
    ui::Button btnStorno;

  private:
    void Fill(const std::vector<passes::AgendaPreview>& agendas, bool withSkipped);
    void LayOut(int rows);

    data::MemTable mtNahled_;
    MemTableGridSource dsNahled_;
};

}  // namespace app
