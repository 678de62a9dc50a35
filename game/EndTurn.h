// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ShowMessage.h"

namespace velmora {

class MainState;
class RandomSource;

// Draws the next market values, loses 1 to 10 geckos and judges the game.
void EndTurn(MainState& state, RandomSource& random, const ShowMessage& showMessage);

} // namespace velmora
