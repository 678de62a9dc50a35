#include "game/MainState.h"

#include "StateRecorder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::switchesOf;

TEST(MainState, StartsWithTheDesignedTextsAndSwitches) {
    MainState state;
    for (auto field : {Field::Money, Field::Stock, Field::Outgoing, Field::BuyValue,
                       Field::SellValue, Field::Profit})
        EXPECT_EQ(state.text(field), "0");
    for (auto field : {Field::Corporation, Field::Boss, Field::Email, Field::BusinessStart})
        EXPECT_EQ(state.text(field), "");
    // Only the Buy and Sell buttons are designed off; the load step does the rest.
    EXPECT_EQ(switchesOf(state), (testing::Switches{false, true, false, true, true, true}));
    EXPECT_EQ(state.lastDraws().buyValue, 0);
    EXPECT_EQ(state.lastDraws().sellValue, 0);
    EXPECT_EQ(state.lastDraws().loss, 0);
}

TEST(MainState, KeepsTextsExactlyAsWritten) {
    MainState state;
    state.setText(Field::Money, "  12abc ");
    EXPECT_EQ(state.text(Field::Money), "  12abc ");
}

TEST(MainState, ReportsEveryWriteInOrderToEveryObserver) {
    MainState state;
    std::vector<std::string> first;
    std::vector<std::string> second;
    state.observe([&](Field, const std::string& text) { first.push_back(text); },
                  [&](Switch, bool on) { first.push_back(on ? "on" : "off"); });
    state.observe([&](Field, const std::string& text) { second.push_back(text); }, nullptr);

    state.setText(Field::Money, "5");
    state.setSwitch(Switch::EndTurnButton, false);
    state.setText(Field::Money, "5"); // unchanged, still reported

    EXPECT_EQ(first, (std::vector<std::string>{"5", "off", "5"}));
    EXPECT_EQ(second, (std::vector<std::string>{"5", "5"}));
}

TEST(MainState, SwitchAllOffWritesEverySwitchInTheGameEndOrder) {
    MainState state;
    testing::SwitchRecorder recorder(state);
    switchAllOff(state);
    EXPECT_EQ(switchesOf(state), testing::kAllOff);
    EXPECT_EQ(recorder.writes, (std::vector<std::string>{"cmdSgecko off", "cmdBgecko off",
                                                         "endturn off", "sellgeckomenu off",
                                                         "buygeckomenu off", "endturnmenu off"}));
}

} // namespace
} // namespace velmora
