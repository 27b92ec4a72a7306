/*
 * Restarts the generator's sequence from the clock's current tick count.
 */
#include "platform/randomnumbers.h"

#include <chrono>

namespace quorl {

void ClockSeededRandom::reseedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // seed_seq keeps 32 bits per value, hence the two halves.
    std::seed_seq seed{std::uint32_t(ticks), std::uint32_t(std::uint64_t(ticks) >> 32)};
    engine_.seed(seed);
}

} // namespace quorl
