// The texts that tell the user what a run changed.
#pragma once

#include <vector>

#include "passes/pass_context.h"
#include "text/ansi_text.h"

namespace passes {

// A count with a blank between thousands: "12 345".
text::AnsiString FormatCount(long count);

// "Operace byla dokončena." with the counts of the pass, and the skipped rows when there were any.
text::AnsiString SummaryText(const PassCounts& counts);

// An agenda whose counts in a run differ from what its preview showed.
struct PreviewDifference {
    text::AnsiString name;
    text::AnsiString ext;
    PassCounts previewed;
    PassCounts done;
};

// A heading and a line for each agenda: which of its counts differ, and what the preview showed.
std::vector<text::AnsiString> DifferenceLines(const std::vector<PreviewDifference>& differences);

}  // namespace passes
