#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The value fields, named by the main window's display controls.
enum class Field {
    lblMoney,  // money
    lblGeckov, // gecko stock
    lblGecko,  // outgoing geckos
    lblBvalue, // buy value
    lblSvalue, // sell value
    lblProfit, // profit
    Label14,   // corporation name
    Label15,   // boss name
    Label16,   // e-mail
    Label19,   // business start
};
inline constexpr std::size_t kFieldCount = 10;

// The command switches, named by the controls whose enabled state they are.
enum class Switch { cmdBgecko, buygeckomenu, cmdSgecko, sellgeckomenu, endturn, endturnmenu };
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
void SwitchAllOff(MainState& state);

} // namespace velmora
