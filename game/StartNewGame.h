// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Enumeration.h"

#include <string>

namespace velmora {

class MainState;
class RandomSource;

enum class Difficulty { Easy, Medium, Hard };

// The money a new game starts with, by difficulty; the count of difficulties follows, and the
// form's options and the tests go through every one.
constexpr const char* startingMoney(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return "1000";
    case Difficulty::Medium:
        return "700";
    case Difficulty::Hard:
        return "500";
    }
    return nullptr; // no such difficulty
}
inline constexpr std::size_t kDifficultyCount = enumCount<Difficulty>(startingMoney);
inline constexpr auto kAllDifficulties = allValues<Difficulty, kDifficultyCount>();

// Writes the profile and the starting money, draws the first market values and
// leaves buying as the only trade switched on. Cannot fail.
void StartNewGame(MainState& state, RandomSource& random, const std::string& corporation,
                  const std::string& boss, const std::string& email, Difficulty difficulty);

} // namespace velmora
