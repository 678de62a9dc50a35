#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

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
inline constexpr std::size_t kFieldCount = 10;

// The command switches: the enabled state of each command's button and menu item.
enum class Switch {
    BuyButton,
    BuyMenuItem,
    SellButton,
    SellMenuItem,
    EndTurnButton,
    EndTurnMenuItem,
};
inline constexpr std::size_t kSwitchCount = 6;

struct LastDraws {
    std::int16_t buyValue = 0;
    std::int16_t sellValue = 0;
    std::int16_t loss = 0;
};

// The whole game, held as the texts and enabled states the main window shows.
// Every write is reported to the observers at once, one call per write, in order.
class MainState {
public:
    using FieldObserver = std::function<void(Field, const std::string&)>;
    using SwitchObserver = std::function<void(Switch, bool)>;

    MainState();

    const std::string& text(Field field) const;
    void setText(Field field, std::string text);

    bool isOn(Switch commandSwitch) const;
    void setSwitch(Switch commandSwitch, bool on);

    LastDraws& lastDraws() { return lastDraws_; }
    const LastDraws& lastDraws() const { return lastDraws_; }

    void observe(FieldObserver onField, SwitchObserver onSwitch);

private:
    std::array<std::string, kFieldCount> texts_;
    std::array<bool, kSwitchCount> switches_;
    LastDraws lastDraws_;
    std::vector<FieldObserver> fieldObservers_;
    std::vector<SwitchObserver> switchObservers_;
};

// Game ends switch everything off, in this order.
void switchAllOff(MainState& state);

} // namespace velmora
