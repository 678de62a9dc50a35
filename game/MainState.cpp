#include "MainState.h"

namespace velmora {
namespace {

std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}
std::size_t indexOf(Switch commandSwitch) {
    return static_cast<std::size_t>(commandSwitch);
}

} // namespace

// The six numbers start at "0", the profile and the business start empty (enum order).
MainState::MainState() : texts_{"0", "0", "0", "0", "0", "0", "", "", "", ""} {
    // As the controls were designed; the main window's load step switches the rest off.
    switches_[indexOf(Switch::BuyButton)] = false;
    switches_[indexOf(Switch::BuyMenuItem)] = true;
    switches_[indexOf(Switch::SellButton)] = false;
    switches_[indexOf(Switch::SellMenuItem)] = true;
    switches_[indexOf(Switch::EndTurnButton)] = true;
    switches_[indexOf(Switch::EndTurnMenuItem)] = true;
}

const std::string& MainState::text(Field field) const {
    return texts_[indexOf(field)];
}

void MainState::setText(Field field, std::string text) {
    texts_[indexOf(field)] = std::move(text);
    for (const auto& observer : fieldObservers_)
        observer(field, texts_[indexOf(field)]);
}

bool MainState::isOn(Switch commandSwitch) const {
    return switches_[indexOf(commandSwitch)];
}

void MainState::setSwitch(Switch commandSwitch, bool on) {
    switches_[indexOf(commandSwitch)] = on;
    for (const auto& observer : switchObservers_)
        observer(commandSwitch, on);
}

void MainState::observe(FieldObserver onField, SwitchObserver onSwitch) {
    if (onField)
        fieldObservers_.push_back(std::move(onField));
    if (onSwitch)
        switchObservers_.push_back(std::move(onSwitch));
}

void switchAllOff(MainState& state) {
    for (auto commandSwitch : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton,
                               Switch::SellMenuItem, Switch::BuyMenuItem, Switch::EndTurnMenuItem})
        state.setSwitch(commandSwitch, false);
}

} // namespace velmora
