// The texts that tell the user what a run changed.
#pragma once

#include "passes/pass_context.h"
#include "text/ansi_text.h"

namespace passes {

// A count with a blank between thousands: "12 345".
text::AnsiString FormatCount(long count);

// "Operace byla dokončena." with the counts of the pass, and the skipped rows when there were any.
text::AnsiString SummaryText(const PassCounts& counts);

}  // namespace passes
