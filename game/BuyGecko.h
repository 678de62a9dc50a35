// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace velmora {

class MainState;

// Adds the quantity to the stock and takes quantity x buy value from the money.
// Every step is checked before anything is written, so a purchase that raises a
// RuntimeError leaves the state untouched. The money is the one in the state at
// confirmation, so that a sale made meanwhile in the other dialog is not undone.
void BuyGecko(MainState& state, std::string_view quantityText, std::string_view buyValueText);

} // namespace velmora
