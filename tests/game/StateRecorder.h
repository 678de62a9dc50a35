// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainState.h"
#include "ShowMessage.h"

#include <string>
#include <vector>

namespace velmora::testing {

inline const char* nameOf(Switch commandSwitch) {
    switch (commandSwitch) {
    case Switch::BuyButton:
        return "BuyButton";
    case Switch::BuyMenuItem:
        return "BuyMenuItem";
    case Switch::SellButton:
        return "SellButton";
    case Switch::SellMenuItem:
        return "SellMenuItem";
    case Switch::EndTurnButton:
        return "EndTurnButton";
    case Switch::EndTurnMenuItem:
        return "EndTurnMenuItem";
    }
    return "?";
}

// One sequence of what the rules did: every switch write ("SellButton off") and every
// message they showed ("message: GAME OVER"). A ScriptedRandom given the same sequence
// adds its "reseed" and "draw" steps to it.
class EventRecorder {
public:
    explicit EventRecorder(MainState& state)
        : subscription_(state.observe({nullptr,
                                       [this](Switch s, bool on) {
                                           events.push_back(std::string(nameOf(s)) +
                                                            (on ? " on" : " off"));
                                       },
                                       nullptr})) {}

    ShowMessage showMessage() {
        return [this](const std::string& text) { events.push_back("message: " + text); };
    }

    std::vector<std::string> events;

private:
    MainState::Subscription subscription_;
};

// The six switches in table order: Buy button, Buy menu, Sell button, Sell menu, End Turn
// button, End Turn menu.
using Switches = std::vector<bool>;
inline Switches switchesOf(const MainState& state) {
    Switches result;
    for (auto s : kAllSwitches)
        result.push_back(state.isOn(s));
    return result;
}
inline void setSwitches(MainState& state, const Switches& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        state.setSwitch(kAllSwitches[i], values[i]);
}

inline const Switches kAllOff{false, false, false, false, false, false};

} // namespace velmora::testing
