// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <gtest/gtest.h>
#include <vector>

namespace velmora {
namespace {

// Samples ClockRandom and drawFromOneTo in bulk and checks the range and spread of what comes out,
// since exact values cannot be foretold. Each test reseeds its generators before drawing, and
// nextValues collects a run of values for comparing whole sequences.
std::vector<float> nextValues(RandomSource& random, int count) {
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(random.next());
    return values;
}

TEST(ClockRandom, GivesValuesFromZeroUpToButNotIncludingOne) {
    ClockRandom random;
    random.reseed();
    float lowest = 1.0f;
    float highest = 0.0f;
    for (float value : nextValues(random, 100000)) {
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    // Spread over the whole range, not squeezed into part of it.
    EXPECT_LT(lowest, 0.001f);
    EXPECT_GT(highest, 0.999f);
}

TEST(ClockRandom, AReseedStartsAnotherSequence) {
    // Unseeded, two generators would give the same values.
    ClockRandom first;
    ClockRandom second;
    first.reseed();
    second.reseed();
    // One equal value could be chance; eight equal in a row would mean the same sequence.
    EXPECT_NE(nextValues(first, 8), nextValues(second, 8));

    const std::vector<float> before = nextValues(first, 8);
    first.reseed();
    EXPECT_NE(nextValues(first, 8), before);
}

TEST(DrawFromOneTo, CoversOneToCountAndNothingElse) {
    ClockRandom random;
    random.reseed();
    std::vector<int> seen(21, 0);
    for (int i = 0; i < 20000; ++i) {
        const int draw = drawFromOneTo(random, 20);
        // These are ASSERTs because the draw indexes seen, whose slots end at 20; slot 0 stays
        // unused.
        ASSERT_GE(draw, 1);
        ASSERT_LE(draw, 20);
        ++seen[draw];
    }
    for (int value = 1; value <= 20; ++value)
        EXPECT_GT(seen[value], 0) << value;
}

} // namespace
} // namespace velmora
