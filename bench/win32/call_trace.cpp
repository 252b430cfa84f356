/*
 * Appends each begun call to a list whose texts point into a set holding each distinct string
 * once; Count scans the whole list.
 */
#include "bench/win32/call_trace.h"

#include <algorithm>

namespace bench {

void CallTrace::Begin(Op op, const text::AnsiString& text, const text::AnsiString& value) {
    calls_.push_back({op, Keep(text), Keep(value)});
}

std::size_t CallTrace::Count(Op op) const {
    return static_cast<std::size_t>(std::count_if(
        calls_.begin(), calls_.end(), [op](const Call& call) { return call.op == op; }));
}

// A duplicate insert yields the stored copy.
const text::AnsiString* CallTrace::Keep(const text::AnsiString& text) {
    return &*texts_.insert(text).first;
}

}  // namespace bench
