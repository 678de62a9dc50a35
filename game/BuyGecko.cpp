#include "BuyGecko.h"

#include "MainState.h"
#include "NumericText.h"

#include <cstdint>

namespace velmora {

void BuyGecko(MainState& state, std::string_view quantityText, std::string_view buyValueText) {
    const std::int16_t quantity = TextToInt16(quantityText);
    const std::int16_t stock = TextToInt16(state.text(Field::lblGeckov));
    // The cost comes from the quantity as typed, not from its rounded value.
    const double typedQuantity = TextToNumber(quantityText);
    const std::int16_t cost = NumberToInt16(typedQuantity * TextToNumber(buyValueText));
    const std::int16_t newStock = Add16(stock, quantity);
    const double newMoney = TextToNumber(state.text(Field::lblMoney)) - cost;

    state.setText(Field::lblGeckov, NumberToText(newStock));
    state.setText(Field::lblMoney, NumberToText(newMoney));

    state.setSwitch(Switch::endturn, true);
    state.setSwitch(Switch::endturnmenu, true);
    state.setSwitch(Switch::cmdSgecko, false);
    state.setSwitch(Switch::sellgeckomenu, false);
    if (!(TextToNumber(state.text(Field::lblGeckov)) > 9)) {
        state.setSwitch(Switch::endturn, false);
        state.setSwitch(Switch::endturnmenu, false);
    }
}

} // namespace velmora
