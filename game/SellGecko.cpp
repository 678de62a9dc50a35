// SPDX-License-Identifier: GPL-3.0-or-later
#include "SellGecko.h"

#include "MainState.h"
#include "NumericText.h"

#include <cstdint>

namespace velmora {

// Computes the whole sale in locals, where conversions and 16-bit steps may throw, before the
// first write, so a refused sale changes nothing. Afterwards Sell is off until a turn ends.
void SellGecko(MainState& state, std::string_view quantityText, std::string_view sellValueText) {
    const std::int16_t sellValue = TextToInt16(sellValueText);
    const std::int16_t quantity = TextToInt16(quantityText);
    // Uses the rounded quantity: 2.5 at 3 brings 2 * 3 = 6. A product such as 200 * 200 overflows
    // and stops the sale.
    const std::int16_t proceeds = multiply16(quantity, sellValue);
    const std::int16_t money = TextToInt16(state.text(Field::Money));
    const std::int16_t stock = TextToInt16(state.text(Field::Stock));
    // The new money may leave the 16-bit range; only the next sale's conversion refuses it.
    const std::int32_t newMoney = static_cast<std::int32_t>(money) + proceeds;
    // Selling 6 of 5 is not refused: the stock becomes -1, which EndTurn judges.
    const std::int16_t newStock = subtract16(stock, quantity);
    const double newOutgoing = TextToNumber(state.text(Field::Outgoing)) + quantity;

    state.setText(Field::Money, NumberToText(newMoney));
    state.setText(Field::Stock, NumberToText(newStock));
    state.setText(Field::Outgoing, NumberToText(newOutgoing));

    setCommand(state, Command::EndTurn, true);
    if (!(TextToNumber(state.text(Field::Stock)) > 9))
        setCommand(state, Command::EndTurn, false);
    setCommand(state, Command::Sell, false);
}

} // namespace velmora
