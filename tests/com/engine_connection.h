// The answers the COM connection must give: our engine called in process, with its errors formed
// as the client forms the component's.
#pragma once

#include "component/engine/table.h"
#include "tableaccess/table_connection.h"

namespace comtest {

class EngineConnection : public tableaccess::TableConnection {
  public:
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

}  // namespace comtest
