// A record of every call a pass makes of its connection, and its replay: the bare walk, which
// makes the same calls with the same arguments in the same order and decides nothing itself.
#pragma once

#include <set>
#include <vector>

#include "bench/win32/forwarding_connection.h"
#include "bench/win32/table_calls.h"

namespace bench {

struct Call {
    Op op;
    // Table path, field name or index expression; then the value written. Empty where unused.
    const text::AnsiString* text;
    const text::AnsiString* value;
};

// Records each call as it begins, through a ForwardingConnection.
class CallTrace : public CallHook {
  public:
    void Begin(Op op, const text::AnsiString& text, const text::AnsiString& value) override;
    void End(Op) override {}
    const std::vector<Call>& Calls() const { return calls_; }
    std::size_t Count(Op op) const;

  private:
    const text::AnsiString* Keep(const text::AnsiString& text);

    // The few distinct texts of a pass, each held once; a set keeps their addresses.
    std::set<text::AnsiString> texts_;
    std::vector<Call> calls_;
};

// Makes the recorded calls of `table`: a TableConnection, or the component's engine::Table itself.
// Returns the length of all values read, so that no read goes unused.
template <typename Table>
std::size_t Replay(const CallTrace& trace, Table& table) {
    std::size_t read = 0;
    for (const Call& call : trace.Calls()) {
        switch (call.op) {
            case Op::Open:
                table.Open(*call.text);
                break;
            case Op::Close:
                table.Close();
                break;
            case Op::RecordCount:
                table.RecordCount();
                break;
            case Op::First:
                table.First();
                break;
            case Op::Next:
                table.Next();
                break;
            case Op::Save:
                table.Save();
                break;
            case Op::GetValue:
                read += table.GetValue(*call.text).size();
                break;
            case Op::SetValue:
                table.SetValue(*call.text, *call.value);
                break;
            case Op::Delete:
                table.Delete();
                break;
            case Op::SetIndex:
                table.SetIndex(*call.text);
                break;
        }
    }
    return read;
}

}  // namespace bench
