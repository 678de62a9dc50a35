// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartNewGame.h"

#include "MainState.h"
#include "NumericText.h"
#include "RandomSource.h"

namespace velmora {

// Turns the given state into a fresh game in a fixed order: profile and zero counts, money by
// difficulty, the six switches, then two market values drawn from the reseeded source. The sell
// command comes last because it is decided from the stock.
void StartNewGame(MainState& state, RandomSource& random, const std::string& corporation,
                  const std::string& boss, const std::string& email, Difficulty difficulty) {
    state.setText(Field::Corporation, corporation);
    state.setText(Field::Boss, boss);
    state.setText(Field::Email, email);
    state.setText(Field::Stock, "0");
    state.setText(Field::Outgoing, "0");

    state.setText(Field::Money, startingMoney(difficulty));

    // Not in pairs: the switches are written in this order.
    state.setSwitch(Switch::BuyButton, true);
    state.setSwitch(Switch::SellButton, true);
    state.setSwitch(Switch::EndTurnButton, false);
    state.setSwitch(Switch::EndTurnMenuItem, false);
    state.setSwitch(Switch::SellMenuItem, true);
    state.setSwitch(Switch::BuyMenuItem, true);

    random.reseed();
    const std::int16_t buyDraw = drawFromOneTo(random, 20);
    state.setText(Field::BuyValue, NumberToText(buyDraw));
    const std::int16_t sellDraw = drawFromOneTo(random, 20);
    state.setText(Field::SellValue, NumberToText(sellDraw));

    // The stock was written as "0" and both sell switches were turned on above, so selling is
    // switched off here, after them.
    if (TextToNumber(state.text(Field::Stock)) <= 0)
        setCommand(state, Command::Sell, false);
}

} // namespace velmora
