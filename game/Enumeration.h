// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace velmora {

// An enumeration's count tied to the enumeration itself: `describe` is a constexpr function
// with one case per value (-Werror=switch stops a value without one) that answers null for
// anything else, so the count is the first value from 0 on that it does not answer for.
template <typename Enum, typename Describe> constexpr std::size_t enumCount(Describe describe) {
    std::size_t count = 0;
    while (describe(static_cast<Enum>(count)) != nullptr)
        ++count;
    return count;
}

// Every value of an enumeration that enumCount counted, in order.
template <typename Enum, std::size_t Count> constexpr std::array<Enum, Count> allValues() {
    std::array<Enum, Count> values{};
    for (std::size_t i = 0; i < Count; ++i)
        values[i] = static_cast<Enum>(i);
    return values;
}

} // namespace velmora
