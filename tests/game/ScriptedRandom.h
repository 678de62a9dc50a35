// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RandomSource.h"

#include <cmath>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::testing {

// Hands out the values a test scripts, counts the reseeds and, given an event list,
// records "reseed" and "draw" in it.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::deque<float> values = {}) : values_(std::move(values)) {}

    void push(float value) { values_.push_back(value); }
    void reseed() override {
        ++reseeds;
        if (events)
            events->push_back("reseed");
    }
    float next() override {
        if (events)
            events->push_back("draw");
        if (values_.empty())
            throw std::logic_error("the test scripted too few draws");
        const float value = values_.front();
        values_.pop_front();
        return value;
    }
    std::size_t left() const { return values_.size(); }

    int reseeds = 0;
    std::vector<std::string>* events = nullptr;

private:
    std::deque<float> values_;
};

// The generator value that draws `value` out of 1..count.
inline float valueFor(int value, int count) {
    return (static_cast<float>(value) - 0.5f) / static_cast<float>(count);
}

inline const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

} // namespace velmora::testing
