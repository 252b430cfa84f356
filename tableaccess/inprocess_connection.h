// Our component's engine called in process: the native build's connection, and the answers the
// COM connection must match.
#pragma once

#include "component/engine/table.h"
#include "tableaccess/table_connection.h"

namespace tableaccess {

class InProcessConnection : public TableConnection {
  public:
    InProcessConnection() = default;
    // Tables opened through `opener`, so that tests can make the file system fail.
    explicit InProcessConnection(engine::Table::FileOpener opener) : table_(std::move(opener)) {}

    long Open(const text::AnsiString& tablePath) override;
    void Close() override;
    long RecordCount() override;
    long First() override;
    long Next() override;
    long Save() override;
    text::AnsiString GetValue(const text::AnsiString& field) override;
    void SetValue(const text::AnsiString& field, const text::AnsiString& value) override;
    long Delete() override;
    long SetIndex(const text::AnsiString& expression) override;

  private:
    engine::Table table_;
};

}  // namespace tableaccess
