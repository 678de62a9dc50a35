// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"

#include <utility>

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
    for (const auto& [id, observer] : observers_)
        if (observer.onText)
            observer.onText(field, texts_[indexOf(field)]);
}

bool MainState::isOn(Switch commandSwitch) const {
    return switches_[indexOf(commandSwitch)];
}

void MainState::setSwitch(Switch commandSwitch, bool on) {
    switches_[indexOf(commandSwitch)] = on;
    for (const auto& [id, observer] : observers_)
        if (observer.onSwitch)
            observer.onSwitch(commandSwitch, on);
}

void MainState::setLastDraw(Draw draw, std::int16_t value) {
    switch (draw) {
    case Draw::BuyValue:
        lastDraws_.buyValue = value;
        break;
    case Draw::SellValue:
        lastDraws_.sellValue = value;
        break;
    case Draw::Loss:
        lastDraws_.loss = value;
        break;
    }
    for (const auto& [id, observer] : observers_)
        if (observer.onDraw)
            observer.onDraw(draw, value);
}

MainState::Subscription MainState::observe(Observer observer) {
    const int id = nextObserverId_++;
    observers_.emplace(id, std::move(observer));
    return Subscription(this, id);
}

MainState::Subscription::Subscription(Subscription&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)), id_(other.id_) {}

MainState::Subscription& MainState::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        if (state_)
            state_->observers_.erase(id_);
        state_ = std::exchange(other.state_, nullptr);
        id_ = other.id_;
    }
    return *this;
}

MainState::Subscription::~Subscription() {
    if (state_)
        state_->observers_.erase(id_);
}

void setCommand(MainState& state, Command command, bool on) {
    const auto [button, menuItem] = [command] {
        switch (command) {
        case Command::Buy:
            return std::pair{Switch::BuyButton, Switch::BuyMenuItem};
        case Command::Sell:
            return std::pair{Switch::SellButton, Switch::SellMenuItem};
        case Command::EndTurn:
            break;
        }
        return std::pair{Switch::EndTurnButton, Switch::EndTurnMenuItem};
    }();
    state.setSwitch(button, on);
    state.setSwitch(menuItem, on);
}

void switchAllOff(MainState& state) {
    for (auto commandSwitch : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton,
                               Switch::SellMenuItem, Switch::BuyMenuItem, Switch::EndTurnMenuItem})
        state.setSwitch(commandSwitch, false);
}

} // namespace velmora
