// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndTurn.h"

#include "MainState.h"
#include "NumericText.h"
#include "RandomSource.h"

namespace velmora {

// Plays one turn on the state: it draws and stores the new values, takes the loss from the stock,
// sets the switches for the next trade and then judges money and stock. The judging comes last
// because a lost or won game must switch off what was just switched on.
void EndTurn(MainState& state, RandomSource& random, const ShowMessage& showMessage) {
    random.reseed();
    // A reference, so the reads below see what setLastDraw has just stored; a copy would show the
    // previous turn.
    const LastDraws& draws = state.lastDraws();
    state.setLastDraw(Draw::BuyValue, drawFromOneTo(random, 20));
    state.setText(Field::BuyValue, NumberToText(draws.buyValue));
    state.setLastDraw(Draw::SellValue, drawFromOneTo(random, 20));
    state.setText(Field::SellValue, NumberToText(draws.sellValue));
    state.setLastDraw(Draw::Loss, drawFromOneTo(random, 10));
    // The stock may go below zero; the negative-stock test below judges it.
    state.setText(Field::Stock, NumberToText(TextToNumber(state.text(Field::Stock)) - draws.loss));

    setCommand(state, Command::EndTurn, false);
    setCommand(state, Command::Sell, true);

    // Three independent tests: each one that holds shows its message.
    if (TextToNumber(state.text(Field::Money)) >= 10000) {
        showMessage("Congratulation! You have reached the game archive. You win the prize, a "
                    "package trip to Tanjung Veruda!!");
        showMessage("GAME OVER");
        switchAllOff(state);
    }
    if (TextToNumber(state.text(Field::Money)) <= -150) {
        showMessage("Your account massively red. You are declare BANKCRUPT!!");
        switchAllOff(state);
    }
    if (TextToNumber(state.text(Field::Stock)) <= -1) {
        showMessage("You are cheating! You cannot sell more than you have.");
        switchAllOff(state);
    }
    // A stock of exactly 0, say 10 less a loss of 10, ends no game but leaves nothing to sell.
    if (TextToNumber(state.text(Field::Stock)) <= 0)
        setCommand(state, Command::Sell, false);
}

} // namespace velmora
