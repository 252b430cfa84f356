// The main window's client object of the table-access component, with its open flag.
#pragma once

#include <memory>

#include "tableaccess/table_access_error.h"
#include "tableaccess/table_connection.h"

namespace tableaccess {

// What Open, Save and SetIndex return when they did their work.
inline constexpr long kSuccess = 0;
// What Next and Delete return when no record follows; any other value means one does.
inline constexpr long kNoRecordFollows = 1;

class TBFTable {
  public:
    explicit TBFTable(std::unique_ptr<TableConnection> connection)
        : connection_(std::move(connection)) {}

    // 1 while a table is open, 0 otherwise.
    int Tag = 0;

    // Opens the table and marks it open; false when the component refused (nothing is open then).
    // Whatever was open must have been closed before.
    bool OpenAndMark(const text::AnsiString& tablePath) {
        if (Open(tablePath) != kSuccess) return false;
        Tag = 1;
        return true;
    }

    // Closes the open table, if any, and clears the flag. An error of Close leaves the flag set.
    void CloseIfOpen() {
        if (Tag != 1) return;
        Close();
        Tag = 0;
    }

    // After an error has ended an operation: closes the open table, if any, and clears the flag
    // whatever Close does, so that nothing stays marked open behind the error.
    void CloseAfterError() noexcept {
        try {
            CloseIfOpen();
        } catch (...) {
            // The error being reported is the one that counts; this one would only hide it.
        }
        Tag = 0;
    }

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

// "Nastala chyba při otevírání databáze " and the table's file: what the user is told when the
// component refuses to open a table.
text::AnsiString OpenErrorText(const text::AnsiString& tablePath);

}  // namespace tableaccess
