#pragma once

#include "game/MainState.h"

#include <string>
#include <vector>

namespace velmora::testing {

inline const char* nameOf(Switch commandSwitch) {
    switch (commandSwitch) {
    case Switch::BuyButton:
        return "cmdBgecko";
    case Switch::BuyMenuItem:
        return "buygeckomenu";
    case Switch::SellButton:
        return "cmdSgecko";
    case Switch::SellMenuItem:
        return "sellgeckomenu";
    case Switch::EndTurnButton:
        return "endturn";
    case Switch::EndTurnMenuItem:
        return "endturnmenu";
    }
    return "?";
}

// Records every switch write as "name on"/"name off", in order.
struct SwitchRecorder {
    explicit SwitchRecorder(MainState& state) {
        state.observe(nullptr, [this](Switch s, bool on) {
            writes.push_back(std::string(nameOf(s)) + (on ? " on" : " off"));
        });
    }
    std::vector<std::string> writes;
};

// The six switches in table order: Buy button, Buy menu, Sell button, Sell menu, End Turn
// button, End Turn menu.
using Switches = std::vector<bool>;
inline Switches switchesOf(const MainState& state) {
    Switches result;
    for (auto s : {Switch::BuyButton, Switch::BuyMenuItem, Switch::SellButton, Switch::SellMenuItem,
                   Switch::EndTurnButton, Switch::EndTurnMenuItem})
        result.push_back(state.isOn(s));
    return result;
}
inline void setSwitches(MainState& state, const Switches& values) {
    const Switch order[] = {Switch::BuyButton,    Switch::BuyMenuItem,   Switch::SellButton,
                            Switch::SellMenuItem, Switch::EndTurnButton, Switch::EndTurnMenuItem};
    for (std::size_t i = 0; i < values.size(); ++i)
        state.setSwitch(order[i], values[i]);
}

inline const Switches kAllOff{false, false, false, false, false, false};

} // namespace velmora::testing
