// The sample data's random numbers: SplitMix64, so that one seed gives the same data folder with
// every compiler and standard library (the <random> distributions differ between libraries).
#pragma once

#include <cstdint>

namespace sample {

class SplitMix {
  public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}

    std::uint64_t NextWord() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0 .. count - 1; count > 0. The modulo bias is far below anything sample data could show.
    int Below(int count) {
        return static_cast<int>(NextWord() % static_cast<std::uint64_t>(count));
    }

    // True in `percent` cases out of a hundred.
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    std::uint64_t state_;
};

}  // namespace sample
