// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuyGecko.h"

#include "MainState.h"
#include "NumericText.h"

#include <cstdint>

namespace velmora {

// Works out stock, cost and money in locals first, where a bad text or an overflow throws, and
// only then writes the texts and sets the switches.
void BuyGecko(MainState& state, std::string_view quantityText, std::string_view buyValueText) {
    const std::int16_t quantity = TextToInt16(quantityText);
    const std::int16_t stock = TextToInt16(state.text(Field::Stock));
    // The cost comes from the quantity as typed, not from its rounded value.
    const double typedQuantity = TextToNumber(quantityText);
    // Typed 2.5 at a value of 3 adds 2 geckos but costs 7.5, rounded to 8.
    const std::int16_t cost = NumberToInt16(typedQuantity * TextToNumber(buyValueText));
    const std::int16_t newStock = add16(stock, quantity);
    const double newMoney = TextToNumber(state.text(Field::Money)) - cost;

    state.setText(Field::Stock, NumberToText(newStock));
    state.setText(Field::Money, NumberToText(newMoney));

    setCommand(state, Command::EndTurn, true);
    setCommand(state, Command::Sell, false);
    // The turn can be ended only with at least 10 geckos in stock.
    if (!(TextToNumber(state.text(Field::Stock)) > 9))
        setCommand(state, Command::EndTurn, false);
}

} // namespace velmora
