#pragma once

#include <functional>
#include <string>

namespace velmora {

class MainState;
class RandomSource;

// Shows one text in a modal box and returns once the player has closed it.
using ShowMessage = std::function<void(const std::string& text)>;

// Draws the next market values, loses 1 to 10 geckos and judges the game.
void EndTurn(MainState& state, RandomSource& random, const ShowMessage& showMessage);

} // namespace velmora
