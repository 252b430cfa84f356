#include "bench/win32/timed_connection.h"

namespace bench {

using Clock = std::chrono::steady_clock;

Clock::duration CallTimes::Sum() const {
    Clock::duration sum{};
    for (const Total& total : byOp) sum += total.time;
    return sum;
}

// Calls do not nest: the connection makes one at a time.
void CallTimes::Begin(Op, const text::AnsiString&, const text::AnsiString&) {
    start_ = Clock::now();
}

void CallTimes::End(Op op) {
    Total& total = byOp[Index(op)];
    total.time += Clock::now() - start_;
    ++total.calls;
}

}  // namespace bench
