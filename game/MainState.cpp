#include "MainState.h"

namespace velmora {
namespace {

std::size_t IndexOf(Field field) {
    return static_cast<std::size_t>(field);
}
std::size_t IndexOf(Switch commandSwitch) {
    return static_cast<std::size_t>(commandSwitch);
}

} // namespace

// The six numbers start at "0", the profile and the business start empty (enum order).
MainState::MainState() : texts_{"0", "0", "0", "0", "0", "0", "", "", "", ""} {
    // As the controls were designed; the main window's load step switches the rest off.
    switches_[IndexOf(Switch::cmdBgecko)] = false;
    switches_[IndexOf(Switch::buygeckomenu)] = true;
    switches_[IndexOf(Switch::cmdSgecko)] = false;
    switches_[IndexOf(Switch::sellgeckomenu)] = true;
    switches_[IndexOf(Switch::endturn)] = true;
    switches_[IndexOf(Switch::endturnmenu)] = true;
}

const std::string& MainState::text(Field field) const {
    return texts_[IndexOf(field)];
}

void MainState::setText(Field field, std::string text) {
    texts_[IndexOf(field)] = std::move(text);
    for (const auto& observer : fieldObservers_)
        observer(field, texts_[IndexOf(field)]);
}

bool MainState::isOn(Switch commandSwitch) const {
    return switches_[IndexOf(commandSwitch)];
}

void MainState::setSwitch(Switch commandSwitch, bool on) {
    switches_[IndexOf(commandSwitch)] = on;
    for (const auto& observer : switchObservers_)
        observer(commandSwitch, on);
}

void MainState::observe(FieldObserver onField, SwitchObserver onSwitch) {
    if (onField)
        fieldObservers_.push_back(std::move(onField));
    if (onSwitch)
        switchObservers_.push_back(std::move(onSwitch));
}

void SwitchAllOff(MainState& state) {
    for (auto commandSwitch : {Switch::cmdSgecko, Switch::cmdBgecko, Switch::endturn,
                               Switch::sellgeckomenu, Switch::buygeckomenu, Switch::endturnmenu})
        state.setSwitch(commandSwitch, false);
}

} // namespace velmora
