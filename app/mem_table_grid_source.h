// A working table shown in a grid; the grid's selected row is the table's current record. A table
// that is only read may show no selected row until the user picks one.
#pragma once

#include "data/mem_table.h"
#include "ui/controls.h"

namespace app {

class MemTableGridSource : public ui::GridSource {
  public:
    enum class Start { AtCurrentRecord, Unselected };
    explicit MemTableGridSource(data::MemTable& table, Start start = Start::AtCurrentRecord)
        : table_(table), picked_(start == Start::AtCurrentRecord) {}
    int RowCount() override { return table_.RecordCount(); }
    text::AnsiString Cell(int row, const std::string& field) override {
        const int current = table_.RecNo();
        table_.SetRecNo(row);
        text::AnsiString value = table_.GetString(field);
        table_.SetRecNo(current);
        return value;
    }
    int CurrentRow() override { return picked_ ? table_.RecNo() : -1; }
    void SetCurrentRow(int row) override {
        table_.SetRecNo(row);
        picked_ = true;
    }

  private:
    data::MemTable& table_;
    bool picked_;
};

}  // namespace app
