#include "SellGecko.h"

#include "MainState.h"
#include "NumericText.h"

#include <cstdint>

namespace velmora {

void SellGecko(MainState& state, std::string_view quantityText, std::string_view sellValueText) {
    const std::int16_t sellValue = TextToInt16(sellValueText);
    const std::int16_t quantity = TextToInt16(quantityText);
    const std::int16_t proceeds = Multiply16(quantity, sellValue);
    const std::int16_t money = TextToInt16(state.text(Field::lblMoney));
    const std::int16_t stock = TextToInt16(state.text(Field::lblGeckov));
    // The new money may leave the 16-bit range; only the next sale's conversion refuses it.
    const std::int32_t newMoney = static_cast<std::int32_t>(money) + proceeds;
    const std::int16_t newStock = Subtract16(stock, quantity);
    const double newOutgoing = TextToNumber(state.text(Field::lblGecko)) + quantity;

    state.setText(Field::lblMoney, NumberToText(newMoney));
    state.setText(Field::lblGeckov, NumberToText(newStock));
    state.setText(Field::lblGecko, NumberToText(newOutgoing));

    state.setSwitch(Switch::endturn, true);
    state.setSwitch(Switch::endturnmenu, true);
    if (!(TextToNumber(state.text(Field::lblGeckov)) > 9)) {
        state.setSwitch(Switch::endturn, false);
        state.setSwitch(Switch::endturnmenu, false);
    }
    state.setSwitch(Switch::cmdSgecko, false);
    state.setSwitch(Switch::sellgeckomenu, false);
}

} // namespace velmora
