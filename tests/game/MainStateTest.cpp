#include "game/MainState.h"

#include "StateRecorder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::SwitchesOf;

TEST(MainState, StartsWithTheDesignedTextsAndSwitches) {
    MainState state;
    for (auto field : {Field::lblMoney, Field::lblGeckov, Field::lblGecko, Field::lblBvalue,
                       Field::lblSvalue, Field::lblProfit})
        EXPECT_EQ(state.text(field), "0");
    for (auto field : {Field::Label14, Field::Label15, Field::Label16, Field::Label19})
        EXPECT_EQ(state.text(field), "");
    // Only the Buy and Sell buttons are designed off; the load step does the rest.
    EXPECT_EQ(SwitchesOf(state), (testing::Switches{false, true, false, true, true, true}));
    EXPECT_EQ(state.lastDraws().buyValue, 0);
    EXPECT_EQ(state.lastDraws().sellValue, 0);
    EXPECT_EQ(state.lastDraws().loss, 0);
}

TEST(MainState, KeepsTextsExactlyAsWritten) {
    MainState state;
    state.setText(Field::lblMoney, "  12abc ");
    EXPECT_EQ(state.text(Field::lblMoney), "  12abc ");
}

TEST(MainState, ReportsEveryWriteInOrderToEveryObserver) {
    MainState state;
    std::vector<std::string> first;
    std::vector<std::string> second;
    state.observe([&](Field, const std::string& text) { first.push_back(text); },
                  [&](Switch, bool on) { first.push_back(on ? "on" : "off"); });
    state.observe([&](Field, const std::string& text) { second.push_back(text); }, nullptr);

    state.setText(Field::lblMoney, "5");
    state.setSwitch(Switch::endturn, false);
    state.setText(Field::lblMoney, "5"); // unchanged, still reported

    EXPECT_EQ(first, (std::vector<std::string>{"5", "off", "5"}));
    EXPECT_EQ(second, (std::vector<std::string>{"5", "5"}));
}

TEST(MainState, SwitchAllOffWritesEverySwitchInTheGameEndOrder) {
    MainState state;
    testing::SwitchRecorder recorder(state);
    SwitchAllOff(state);
    EXPECT_EQ(SwitchesOf(state), testing::kAllOff);
    EXPECT_EQ(recorder.writes, (std::vector<std::string>{"cmdSgecko off", "cmdBgecko off",
                                                         "endturn off", "sellgeckomenu off",
                                                         "buygeckomenu off", "endturnmenu off"}));
}

} // namespace
} // namespace velmora
