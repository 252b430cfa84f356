// A connection that passes every call on to another and tells a hook of it: as the call begins,
// with its table path, field or index and the value written, and as it ends, also when it raises.
// The benchmark's record of a pass and its timing of each call are two such hooks.
#pragma once

#include <memory>

#include "bench/win32/table_calls.h"
#include "tableaccess/table_connection.h"

namespace bench {

class CallHook {
  public:
    virtual ~CallHook() = default;
    // `text`: the table path, field name or index expression, `value` the value written; empty
    // where the call has none.
    virtual void Begin(Op op, const text::AnsiString& text, const text::AnsiString& value) = 0;
    virtual void End(Op op) = 0;
};

class ForwardingConnection : public tableaccess::TableConnection {
  public:
    ForwardingConnection(std::unique_ptr<TableConnection> inner, CallHook& hook)
        : inner_(std::move(inner)), hook_(hook) {}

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
    template <typename Call>
    auto Forward(Op op, Call call, const text::AnsiString& text = {},
                 const text::AnsiString& value = {}) -> decltype(call());

    std::unique_ptr<TableConnection> inner_;
    CallHook& hook_;
};

}  // namespace bench
