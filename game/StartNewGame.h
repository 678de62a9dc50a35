// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace velmora {

class MainState;
class RandomSource;

enum class Difficulty { Easy, Medium, Hard };

// Writes the profile and the starting money, draws the first market values and
// leaves buying as the only trade switched on. Cannot fail.
void StartNewGame(MainState& state, RandomSource& random, const std::string& corporation,
                  const std::string& boss, const std::string& email, Difficulty difficulty);

} // namespace velmora
