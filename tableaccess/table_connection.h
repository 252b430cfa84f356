// One connection to the table-access component. The Windows program talks COM to the registered
// component; the native build calls our component's engine in process. Every call may raise
// TableAccessError; a backend that failed to connect tries again at its next call.
#pragma once

#include "text/ansi_text.h"

namespace tableaccess {

class TableConnection {
  public:
    virtual ~TableConnection() = default;

    // `tablePath` without ".DAT". 0 when the table is open.
    virtual long Open(const text::AnsiString& tablePath) = 0;
    virtual void Close() = 0;
    virtual long RecordCount() = 0;
    virtual long First() = 0;
    // 1 when no record follows; any other value when one does and is now current.
    virtual long Next() = 0;
    // 0 when the record is stored.
    virtual long Save() = 0;
    // The field's value of the current record, as text.
    virtual text::AnsiString GetValue(const text::AnsiString& field) = 0;
    virtual void SetValue(const text::AnsiString& field, const text::AnsiString& value) = 0;
    // 1 when no record follows the deleted one. Any other value: the record that is now current
    // follows; a component may report a failed deletion so and keep the record current.
    virtual long Delete() = 0;
    // 0 when the index is in force.
    virtual long SetIndex(const text::AnsiString& expression) = 0;
};

}  // namespace tableaccess
