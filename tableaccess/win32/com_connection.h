// The Windows program's connection: the registered table-access component, through COM. COM must
// be initialised on the calling thread (single-threaded apartment) while the connection is used.
#pragma once

#include <memory>

#include "tableaccess/table_connection.h"
#include "tableaccess/win32/ibftable.h"
#include "win32/owners.h"

namespace tableaccess {

// Connects at its first call: the running object of the component's class, else a new one, in
// process or as a local server. A connection that failed is tried again at the next call.
class ComConnection : public TableConnection {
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
    IBFTable& Table();
    DISPID ValueId();

    win32::ComPtr<IBFTable> table_;
    // Looked up once per connection.
    DISPID valueId_ = DISPID_UNKNOWN;
};

std::unique_ptr<TableConnection> MakeComConnection();

}  // namespace tableaccess
