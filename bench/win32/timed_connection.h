// Passes every call on and adds the time it took to the totals of its kind: the time spent in the
// connection (client, COM and component) against the time of the whole pass.
#pragma once

#include <array>
#include <chrono>
#include <memory>

#include "bench/win32/table_calls.h"
#include "tableaccess/table_connection.h"

namespace bench {

struct CallTimes {
    struct Total {
        long calls = 0;
        std::chrono::steady_clock::duration time{};
    };
    std::array<Total, kOpCount> byOp{};

    std::chrono::steady_clock::duration Sum() const;
};

class TimedConnection : public tableaccess::TableConnection {
  public:
    TimedConnection(std::unique_ptr<TableConnection> inner, CallTimes& times)
        : inner_(std::move(inner)), times_(times) {}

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
    // Runs the call and books its time, also when it raises.
    template <typename Call>
    auto Timed(Op op, Call call) -> decltype(call());

    std::unique_ptr<TableConnection> inner_;
    CallTimes& times_;
};

}  // namespace bench
