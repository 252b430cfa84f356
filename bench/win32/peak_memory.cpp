#include "bench/win32/peak_memory.h"

#include <windows.h>
// After windows.h, whose types it uses.
#include <psapi.h>

namespace bench {

Peaks PeakMemory() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return {};
    return Peaks{counters.PeakPagefileUsage / kMegabyte, counters.PeakWorkingSetSize / kMegabyte};
}

}  // namespace bench
