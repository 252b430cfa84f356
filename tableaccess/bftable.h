// The main window's client object of the table-access component, with its open flag.
#pragma once

#include <memory>

#include "tableaccess/table_access_error.h"
#include "tableaccess/table_connection.h"

namespace tableaccess {

class TBFTable {
  public:
    explicit TBFTable(std::unique_ptr<TableConnection> connection)
        : connection_(std::move(connection)) {}

    // 1 while a table is open, 0 otherwise; set and cleared by the callers.
    int Tag = 0;

    long Open(const text::AnsiString& tablePath) { return connection_->Open(tablePath); }
    void Close() { connection_->Close(); }
    long RecordCount() { return connection_->RecordCount(); }
    long First() { return connection_->First(); }
    long Next() { return connection_->Next(); }
    long Save() { return connection_->Save(); }
    text::AnsiString Value(const text::AnsiString& field) { return connection_->GetValue(field); }
    void SetValue(const text::AnsiString& field, const text::AnsiString& value) {
        connection_->SetValue(field, value);
    }
    long Delete() { return connection_->Delete(); }
    long SetIndex(const text::AnsiString& expression) { return connection_->SetIndex(expression); }

  private:
    std::unique_ptr<TableConnection> connection_;
};

}  // namespace tableaccess
