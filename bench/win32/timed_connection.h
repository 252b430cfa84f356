// The time each call took, added to the totals of its kind through a ForwardingConnection: the
// time spent in the connection (client, COM and component) against the time of the whole pass.
#pragma once

#include <array>
#include <chrono>

#include "bench/win32/forwarding_connection.h"
#include "bench/win32/table_calls.h"

namespace bench {

struct CallTimes : CallHook {
    struct Total {
        long calls = 0;
        std::chrono::steady_clock::duration time{};
    };
    std::array<Total, kOpCount> byOp{};

    std::chrono::steady_clock::duration Sum() const;

    void Begin(Op op, const text::AnsiString& text, const text::AnsiString& value) override;
    void End(Op op) override;

  private:
    std::chrono::steady_clock::time_point start_;
};

}  // namespace bench
