#include "bench/win32/timed_connection.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// Books the time from its making to its end.
class Booking {
  public:
    explicit Booking(CallTimes::Total& total) : total_(total), start_(Clock::now()) {}
    ~Booking() {
        total_.time += Clock::now() - start_;
        ++total_.calls;
    }
    Booking(const Booking&) = delete;
    Booking& operator=(const Booking&) = delete;

  private:
    CallTimes::Total& total_;
    Clock::time_point start_;
};

}  // namespace

Clock::duration CallTimes::Sum() const {
    Clock::duration sum{};
    for (const Total& total : byOp) sum += total.time;
    return sum;
}

template <typename Call>
auto TimedConnection::Timed(Op op, Call call) -> decltype(call()) {
    Booking booking(times_.byOp[Index(op)]);
    return call();
}

long TimedConnection::Open(const text::AnsiString& tablePath) {
    return Timed(Op::Open, [&] { return inner_->Open(tablePath); });
}

void TimedConnection::Close() {
    Timed(Op::Close, [&] { inner_->Close(); });
}

long TimedConnection::RecordCount() {
    return Timed(Op::RecordCount, [&] { return inner_->RecordCount(); });
}

long TimedConnection::First() {
    return Timed(Op::First, [&] { return inner_->First(); });
}

long TimedConnection::Next() {
    return Timed(Op::Next, [&] { return inner_->Next(); });
}

long TimedConnection::Save() {
    return Timed(Op::Save, [&] { return inner_->Save(); });
}

text::AnsiString TimedConnection::GetValue(const text::AnsiString& field) {
    return Timed(Op::GetValue, [&] { return inner_->GetValue(field); });
}

void TimedConnection::SetValue(const text::AnsiString& field, const text::AnsiString& value) {
    Timed(Op::SetValue, [&] { inner_->SetValue(field, value); });
}

long TimedConnection::Delete() {
    return Timed(Op::Delete, [&] { return inner_->Delete(); });
}

long TimedConnection::SetIndex(const text::AnsiString& expression) {
    return Timed(Op::SetIndex, [&] { return inner_->SetIndex(expression); });
}

}  // namespace bench
