// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <chrono>
#include <cmath>

namespace velmora {

void ClockRandom::reseed() {
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    std::seed_seq seed{static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32)};
    engine_.seed(seed);
}

float ClockRandom::next() {
    // 24 random bits fill a float's mantissa exactly, so the result never rounds up to 1.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

std::int16_t drawFromOneTo(RandomSource& random, int count) {
    const double r = random.next();
    return static_cast<std::int16_t>(std::floor(r * count + 1));
}

} // namespace velmora
