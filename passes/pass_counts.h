// What a pass changed, counted as it went.
#pragma once

namespace passes {

struct PassCounts {
    long firmsChanged = 0;
    long accountsChanged = 0;
    // Delete calls made on duplicate rows.
    long duplicatesDeleted = 0;
    // Bank-account rows left out of the duplicate removal: kind or partner no whole number.
    long rowsSkipped = 0;
    bool operator==(const PassCounts&) const = default;
};

}  // namespace passes
