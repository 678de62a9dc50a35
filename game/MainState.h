// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Enumeration.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace velmora {

class MainState;

// The value fields of the game, each held as the text the main window shows.
enum class Field {
    Money,
    Stock,
    Outgoing, // geckos sold since the last new game
    BuyValue,
    SellValue,
    Profit,
    Corporation,
    Boss,
    Email,
    BusinessStart,
};

// The text a field holds before the first new game, by field; the count of fields follows.
constexpr const char* initialText(Field field) {
    switch (field) {
    case Field::Money:
    case Field::Stock:
    case Field::Outgoing:
    case Field::BuyValue:
    case Field::SellValue:
    case Field::Profit:
        return "0";
    case Field::Corporation:
    case Field::Boss:
    case Field::Email:
    case Field::BusinessStart:
        return "";
    }
    return nullptr; // no such field
}

inline constexpr std::size_t kFieldCount = enumCount<Field>(initialText);
inline constexpr auto kAllFields = allValues<Field, kFieldCount>();

// The command switches: the enabled state of each command's button and menu item.
enum class Switch {
    BuyButton,
    BuyMenuItem,
    SellButton,
    SellMenuItem,
    EndTurnButton,
    EndTurnMenuItem,
};

// Whether a switch is on as its control was designed, by switch ("on" or "off"); the main
// window's load step switches the rest off.
constexpr const char* designedState(Switch commandSwitch) {
    switch (commandSwitch) {
    case Switch::BuyMenuItem:
    case Switch::SellMenuItem:
    case Switch::EndTurnButton:
    case Switch::EndTurnMenuItem:
        return "on";
    case Switch::BuyButton:
    case Switch::SellButton:
        return "off";
    }
    return nullptr; // no such switch
}

inline constexpr std::size_t kSwitchCount = enumCount<Switch>(designedState);
inline constexpr auto kAllSwitches = allValues<Switch, kSwitchCount>();

// The three commands, each run by a button and a menu item.
enum class Command { Buy, Sell, EndTurn };

// Switches a command's button, then its menu item.
void setCommand(MainState& state, Command command, bool on);
// Game ends switch everything off, in this order.
void switchAllOff(MainState& state);

// The last draws of an end of turn, kept as numbers beside the texts.
enum class Draw { BuyValue, SellValue, Loss };
struct LastDraws {
    std::int16_t buyValue = 0;
    std::int16_t sellValue = 0;
    std::int16_t loss = 0;
};

// The whole game, held as the texts and enabled states the main window shows.
// Every write is reported to the observers at once, one call per write, in order.
class MainState {
public:
    // Any of the three may be empty.
    struct Observer {
        using OnText = std::function<void(Field, const std::string&)>;
        using OnSwitch = std::function<void(Switch, bool)>;
        using OnDraw = std::function<void(Draw, std::int16_t)>;
        Observer(OnText text = {}, OnSwitch commandSwitch = {}, OnDraw draw = {})
            : onText(std::move(text)), onSwitch(std::move(commandSwitch)), onDraw(std::move(draw)) {
        }
        OnText onText;
        OnSwitch onSwitch;
        OnDraw onDraw;
    };

    // Ends its observation when destroyed; it must not outlive the state.
    class Subscription {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        ~Subscription();

    private:
        friend class MainState;
        Subscription(MainState* state, int id) : state_(state), id_(id) {}
        MainState* state_ = nullptr;
        int id_ = 0;
    };

    MainState();
    // Every observer must be gone by then: one still subscribed belongs to something that
    // outlives the state, and the program stops here, saying so, rather than later.
    ~MainState();
    // A copy holds the same game and is watched by no one.
    MainState(const MainState& other);
    MainState& operator=(const MainState& other);

    const std::string& text(Field field) const;
    void setText(Field field, std::string text);

    bool isOn(Switch commandSwitch) const;
    void setSwitch(Switch commandSwitch, bool on);

    const LastDraws& lastDraws() const { return lastDraws_; }
    void setLastDraw(Draw draw, std::int16_t value);

    [[nodiscard]] Subscription observe(Observer observer);

private:
    std::array<std::string, kFieldCount> texts_;
    std::array<bool, kSwitchCount> switches_;
    LastDraws lastDraws_;
    std::map<int, Observer> observers_; // by id, so in the order they subscribed
    int nextObserverId_ = 1;
};

} // namespace velmora
