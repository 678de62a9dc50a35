// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace velmora {
namespace {

// Stores the game in arrays indexed by the enumerations and tells observers about each write made
// through a setter. A setter stores the value first and then calls the observers in order of their
// ids, so a callback that reads the state finds the new value. observe hands out a Subscription
// that points back at the state and removes its entry when destroyed. setCommand and switchAllOff
// go through setSwitch, so their writes are reported too.
std::size_t indexOf(Field field) {
    return static_cast<std::size_t>(field);
}
std::size_t indexOf(Switch commandSwitch) {
    return static_cast<std::size_t>(commandSwitch);
}

} // namespace

MainState::MainState() {
    // Fills the arrays directly, as there can be no observer yet. The switches have no initial
    // value of their own, so this loop must reach them all.
    for (Field field : kAllFields)
        texts_[indexOf(field)] = initialText(field);
    for (Switch commandSwitch : kAllSwitches)
        switches_[indexOf(commandSwitch)] = std::strcmp(designedState(commandSwitch), "on") == 0;
}

MainState::MainState(const MainState& other)
    : texts_(other.texts_), switches_(other.switches_), lastDraws_(other.lastDraws_) {}

// The target keeps its own observers, and they are not called: anything that displays this state
// has to be refreshed by whoever assigns.
MainState& MainState::operator=(const MainState& other) {
    texts_ = other.texts_;
    switches_ = other.switches_;
    lastDraws_ = other.lastDraws_;
    return *this;
}

MainState::~MainState() {
    // A Subscription left behind would later erase itself through a pointer to a dead state.
    if (observers_.empty())
        return;
    std::fprintf(stderr,
                 "velmora: the game state is destroyed while %zu observer(s) still watch it: "
                 "whatever owns them must be destroyed first\n",
                 observers_.size());
    std::abort();
}

const std::string& MainState::text(Field field) const {
    return texts_[indexOf(field)];
}

// Reports even when the text is unchanged. A callback must not end its own subscription, because
// the erase would invalidate the iterator this loop stands on.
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

// Clearing the source's pointer leaves one owner, so the entry is erased once.
MainState::Subscription::Subscription(Subscription&& other) noexcept
    : state_(std::exchange(other.state_, nullptr)), id_(other.id_) {}

MainState::Subscription& MainState::Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        // Ends the observation held so far before taking over the other; otherwise its entry would
        // stay in the map with no one to remove it.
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

// Spelled out because a loop over kAllSwitches would report BuyButton first, not SellButton.
void switchAllOff(MainState& state) {
    for (auto commandSwitch : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton,
                               Switch::SellMenuItem, Switch::BuyMenuItem, Switch::EndTurnMenuItem})
        state.setSwitch(commandSwitch, false);
}

} // namespace velmora
