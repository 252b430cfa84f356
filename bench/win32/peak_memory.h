// The process's peak memory so far, as the memory benchmarks compare it before and after a step.
#pragma once

namespace bench {

inline constexpr double kMegabyte = 1024.0 * 1024.0;

// In megabytes; both zero when the system does not tell.
struct Peaks {
    double pagefile = 0;
    double workingSet = 0;
};

Peaks PeakMemory();

}  // namespace bench
