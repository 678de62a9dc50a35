// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace velmora {

// Uniform single-precision values in [0, 1), reseeded on request.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};

class ClockRandom final : public RandomSource {
public:
    void reseed() override;
    float next() override;

private:
    std::mt19937 engine_;
};

// A whole number from 1 to count: floor(r * count + 1).
std::int16_t drawFromOneTo(RandomSource& random, int count);

} // namespace velmora
