// A working table shown in a grid; the grid's selected row is the table's current record.
#pragma once

#include "data/mem_table.h"
#include "ui/controls.h"

namespace app {

class MemTableGridSource : public ui::GridSource {
  public:
    explicit MemTableGridSource(data::MemTable& table) : table_(table) {}
    int RowCount() override { return table_.RecordCount(); }
    text::AnsiString Cell(int row, const std::string& field) override {
        const int current = table_.RecNo();
        table_.SetRecNo(row);
        text::AnsiString value = table_.GetString(field);
        table_.SetRecNo(current);
        return value;
    }
    int CurrentRow() override { return table_.RecNo(); }
    void SetCurrentRow(int row) override { table_.SetRecNo(row); }

  private:
    data::MemTable& table_;
};

}  // namespace app
