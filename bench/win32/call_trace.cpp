#include "bench/win32/call_trace.h"

#include <algorithm>

namespace bench {

void CallTrace::Add(Op op, const text::AnsiString& text, const text::AnsiString& value) {
    calls_.push_back({op, Keep(text), Keep(value)});
}

std::size_t CallTrace::Count(Op op) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [op](const Call& call) { return call.op == op; }));
}

const text::AnsiString* CallTrace::Keep(const text::AnsiString& text) {
    return &*texts_.insert(text).first;
}

long RecordingConnection::Open(const text::AnsiString& tablePath) {
    trace_.Add(Op::Open, tablePath);
    return inner_->Open(tablePath);
}

void RecordingConnection::Close() {
    trace_.Add(Op::Close);
    inner_->Close();
}

long RecordingConnection::RecordCount() {
    trace_.Add(Op::RecordCount);
    return inner_->RecordCount();
}

long RecordingConnection::First() {
    trace_.Add(Op::First);
    return inner_->First();
}

long RecordingConnection::Next() {
    trace_.Add(Op::Next);
    return inner_->Next();
}

long RecordingConnection::Save() {
    trace_.Add(Op::Save);
    return inner_->Save();
}

text::AnsiString RecordingConnection::GetValue(const text::AnsiString& field) {
    trace_.Add(Op::GetValue, field);
    return inner_->GetValue(field);
}

void RecordingConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    trace_.Add(Op::SetValue, field, value);
    inner_->SetValue(field, value);
}

long RecordingConnection::Delete() {
    trace_.Add(Op::Delete);
    return inner_->Delete();
}

long RecordingConnection::SetIndex(const text::AnsiString& expression) {
    trace_.Add(Op::SetIndex, expression);
    return inner_->SetIndex(expression);
}

}  // namespace bench
