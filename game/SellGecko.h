// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velmora {

class MainState;

// Takes the quantity from the stock, adds quantity x sell value to the money and the
// quantity to the outgoing geckos. As with a purchase, nothing is written unless every
// step succeeds, and the money is the one in the state at confirmation.
void SellGecko(MainState& state, std::string_view quantityText, std::string_view sellValueText);

} // namespace velmora
