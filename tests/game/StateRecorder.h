#pragma once

#include "game/MainState.h"

#include <string>
#include <vector>

namespace velmora::testing {

inline const char* NameOf(Switch commandSwitch) {
    switch (commandSwitch) {
    case Switch::cmdBgecko:
        return "cmdBgecko";
    case Switch::buygeckomenu:
        return "buygeckomenu";
    case Switch::cmdSgecko:
        return "cmdSgecko";
    case Switch::sellgeckomenu:
        return "sellgeckomenu";
    case Switch::endturn:
        return "endturn";
    case Switch::endturnmenu:
        return "endturnmenu";
    }
    return "?";
}

// Records every switch write as "name on"/"name off", in order.
struct SwitchRecorder {
    explicit SwitchRecorder(MainState& state) {
        state.observe(nullptr, [this](Switch s, bool on) {
            writes.push_back(std::string(NameOf(s)) + (on ? " on" : " off"));
        });
    }
    std::vector<std::string> writes;
};

// The six switches in table order: Buy button, Buy menu, Sell button, Sell menu, End Turn
// button, End Turn menu.
using Switches = std::vector<bool>;
inline Switches SwitchesOf(const MainState& state) {
    Switches result;
    for (auto s : {Switch::cmdBgecko, Switch::buygeckomenu, Switch::cmdSgecko,
                   Switch::sellgeckomenu, Switch::endturn, Switch::endturnmenu})
        result.push_back(state.isOn(s));
    return result;
}
inline void SetSwitches(MainState& state, const Switches& values) {
    const Switch order[] = {Switch::cmdBgecko,     Switch::buygeckomenu, Switch::cmdSgecko,
                            Switch::sellgeckomenu, Switch::endturn,      Switch::endturnmenu};
    for (std::size_t i = 0; i < values.size(); ++i)
        state.setSwitch(order[i], values[i]);
}

inline const Switches kAllOff{false, false, false, false, false, false};

} // namespace velmora::testing
