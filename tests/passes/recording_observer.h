// An observer for tests that drive a walk without the window: it records the progress reported
// and lets everything else go.
#pragma once

#include <utility>
#include <vector>

#include "passes/pass_observer.h"

namespace pass_testing {

class RecordingObserver : public passes::PassObserver {
  public:
    void Status(const text::AnsiString&) override {}
    void Progress(long done, long total) override { progress.emplace_back(done, total); }
    void Warning(const text::AnsiString&) override {}
    void Stopped(const text::AnsiString&) override {}
    void Completed(const passes::PassCounts&) override {}
    void ProcessPendingMessages() override {}

    // Each report: records walked so far, and the total.
    std::vector<std::pair<long, long>> progress;
};

}  // namespace pass_testing
