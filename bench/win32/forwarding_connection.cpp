/*
 * Passes each table call on to the wrapped connection through one template that brackets it with
 * the hook: Begin before, with the call's text and value or empty strings, and End from a guard's
 * destructor after, so End runs on return and on exception alike.
 */
#include "bench/win32/forwarding_connection.h"

namespace bench {
namespace {

// Tells the hook that the call ended when it goes, however the call ends.
class Ending {
  public:
    Ending(CallHook& hook, Op op) : hook_(hook), op_(op) {}
    // Runs during unwinding too, so a throwing inner call still has its Begin closed.
    ~Ending() { hook_.End(op_); }
    Ending(const Ending&) = delete;
    Ending& operator=(const Ending&) = delete;

  private:
    CallHook& hook_;
    Op op_;
};

}  // namespace

template <typename Call>
auto ForwardingConnection::Forward(Op op, Call call, const text::AnsiString& text,
                                   const text::AnsiString& value) -> decltype(call()) {
    hook_.Begin(op, text, value);
    // Made after Begin, so a Begin that throws gets no End; the value of call() is produced before
    // the guard is destroyed, so End follows the whole call.
    const Ending ending(hook_, op);
    return call();
}

long ForwardingConnection::Open(const text::AnsiString& tablePath) {
    return Forward(
        Op::Open, [&] { return inner_->Open(tablePath); }, tablePath);
}

void ForwardingConnection::Close() {
    Forward(Op::Close, [&] { inner_->Close(); });
}

long ForwardingConnection::RecordCount() {
    return Forward(Op::RecordCount, [&] { return inner_->RecordCount(); });
}

long ForwardingConnection::First() {
    return Forward(Op::First, [&] { return inner_->First(); });
}

long ForwardingConnection::Next() {
    return Forward(Op::Next, [&] { return inner_->Next(); });
}

long ForwardingConnection::Save() {
    return Forward(Op::Save, [&] { return inner_->Save(); });
}

text::AnsiString ForwardingConnection::GetValue(const text::AnsiString& field) {
    return Forward(
        Op::GetValue, [&] { return inner_->GetValue(field); }, field);
}

void ForwardingConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    Forward(
        Op::SetValue, [&] { inner_->SetValue(field, value); }, field, value);
}

long ForwardingConnection::Delete() {
    return Forward(Op::Delete, [&] { return inner_->Delete(); });
}

long ForwardingConnection::SetIndex(const text::AnsiString& expression) {
    return Forward(
        Op::SetIndex, [&] { return inner_->SetIndex(expression); }, expression);
}

}  // namespace bench
