/*
 * Advances a 64-bit state once per draw and shapes the mixed result into a range.
 */
#include "platform/random.h"

namespace velmora {

int Random::between(int low, int high) {
    if (high < low) return low;
    // Counted in 64 bits, since the full int range holds 2^32 numbers. From 1 to 6 the count is 6,
    // and the remainders are 0 to 5.
    const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

double Random::unit() {
    // The top 53 bits fit a double exactly, so the largest result stays below 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

// SplitMix64: small, and well mixed even for neighbouring seeds.
std::uint64_t Random::next() {
    state += 0x9e3779b97f4a7c15;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

}  // namespace velmora
