#include "EndTurn.h"

#include "MainState.h"
#include "NumericText.h"
#include "RandomSource.h"

namespace velmora {

void EndTurn(MainState& state, RandomSource& random, const ShowMessage& showMessage) {
    random.Reseed();
    auto& draws = state.lastDraws();
    draws.buyValue = DrawFromOneTo(random, 20);
    state.setText(Field::lblBvalue, NumberToText(draws.buyValue));
    draws.sellValue = DrawFromOneTo(random, 20);
    state.setText(Field::lblSvalue, NumberToText(draws.sellValue));
    draws.loss = DrawFromOneTo(random, 10);
    // The stock may go below zero; the negative-stock test below judges it.
    state.setText(Field::lblGeckov,
                  NumberToText(TextToNumber(state.text(Field::lblGeckov)) - draws.loss));

    state.setSwitch(Switch::endturn, false);
    state.setSwitch(Switch::endturnmenu, false);
    state.setSwitch(Switch::cmdSgecko, true);
    state.setSwitch(Switch::sellgeckomenu, true);

    // Three independent tests: each one that holds shows its message.
    if (TextToNumber(state.text(Field::lblMoney)) >= 10000) {
        showMessage("Congratulation! You have reached the game archive. You win the prize, a "
                    "package trip to Tanjung Veruda!!");
        showMessage("GAME OVER");
        SwitchAllOff(state);
    }
    if (TextToNumber(state.text(Field::lblMoney)) <= -150) {
        showMessage("Your account massively red. You are declare BANKCRUPT!!");
        SwitchAllOff(state);
    }
    if (TextToNumber(state.text(Field::lblGeckov)) <= -1) {
        showMessage("You are cheating! You cannot sell more than you have.");
        SwitchAllOff(state);
    }
    if (TextToNumber(state.text(Field::lblGeckov)) <= 0) {
        state.setSwitch(Switch::cmdSgecko, false);
        state.setSwitch(Switch::sellgeckomenu, false);
    }
}

} // namespace velmora
