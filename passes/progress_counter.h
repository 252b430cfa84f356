// Counts the records a walk has visited and reports them to the observer.
#pragma once

#include <algorithm>

#include "passes/pass_observer.h"

namespace passes {

class ProgressCounter {
  public:
    // `knownTotal` 0: the total grows as the walk opens tables and learns their sizes.
    ProgressCounter(PassObserver& observer, long knownTotal)
        : observer_(observer), total_(knownTotal), totalKnown_(knownTotal > 0) {}

    // A table of `records` records is about to be walked `walks` times.
    void Expect(long records, int walks) {
        if (!totalKnown_ && records > 0) total_ += records * walks;
    }

    // One more record visited.
    void Step() {
        ++done_;
        observer_.Progress(done_, std::max(done_, total_));
    }

  private:
    PassObserver& observer_;
    long done_ = 0;
    long total_;
    bool totalKnown_;
};

}  // namespace passes
