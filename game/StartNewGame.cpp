#include "StartNewGame.h"

#include "MainState.h"
#include "NumericText.h"
#include "RandomSource.h"

namespace velmora {

void StartNewGame(MainState& state, RandomSource& random, const std::string& corporation,
                  const std::string& boss, const std::string& email, Difficulty difficulty) {
    state.setText(Field::Label14, corporation);
    state.setText(Field::Label15, boss);
    state.setText(Field::Label16, email);
    state.setText(Field::lblGeckov, "0");
    state.setText(Field::lblGecko, "0");

    if (difficulty == Difficulty::Easy)
        state.setText(Field::lblMoney, "1000");
    if (difficulty == Difficulty::Medium)
        state.setText(Field::lblMoney, "700");
    if (difficulty == Difficulty::Hard)
        state.setText(Field::lblMoney, "500");

    state.setSwitch(Switch::cmdBgecko, true);
    state.setSwitch(Switch::cmdSgecko, true);
    state.setSwitch(Switch::endturn, false);
    state.setSwitch(Switch::endturnmenu, false);
    state.setSwitch(Switch::sellgeckomenu, true);
    state.setSwitch(Switch::buygeckomenu, true);

    random.Reseed();
    const std::int16_t buyDraw = DrawFromOneTo(random, 20);
    state.setText(Field::lblBvalue, NumberToText(buyDraw));
    const std::int16_t sellDraw = DrawFromOneTo(random, 20);
    state.setText(Field::lblSvalue, NumberToText(sellDraw));

    if (TextToNumber(state.text(Field::lblGeckov)) <= 0) {
        state.setSwitch(Switch::cmdSgecko, false);
        state.setSwitch(Switch::sellgeckomenu, false);
    }
}

} // namespace velmora
