#pragma once

#include <cstdint>
#include <random>

namespace quorl {

// Uniform numbers in [0, 1) with single-precision resolution.
class ClockSeededRandom {
public:
    ClockSeededRandom() { reseedFromClock(); }
    void reseedFromClock();
    void reseed(std::uint32_t seed) { engine_.seed(seed); }
    // 24 random bits scaled by 2^-24: every float in [0, 1) on that grid is
    // equally likely and 1 is never returned.
    float next() { return float(engine_() >> 8) * 0x1p-24f; }

private:
    std::mt19937 engine_;
};

} // namespace quorl
