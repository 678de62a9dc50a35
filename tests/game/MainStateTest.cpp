// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"

#include "StateRecorder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::switchesOf;

// Checks the object that holds a game's texts, switches and last draws, and the way it reports
// writes. Each setter tells the current observers at once, in the order of the writes, and an
// observation lasts as long as its Subscription object. The state must therefore outlive its
// subscriptions. setCommand and switchAllOff are built on the same reported writes, so a recorder
// can check their order.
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

// The counts follow the enumerations: every value up to the last one counted, none after.
TEST(MainState, CountsEveryFieldAndSwitchOfTheEnumerations) {
    // A value added to either enumeration changes these counts and last entries, and this test
    // must then follow.
    EXPECT_EQ(kFieldCount, 10u);
    EXPECT_EQ(kAllFields.back(), Field::BusinessStart);
    EXPECT_EQ(kSwitchCount, 6u);
    EXPECT_EQ(kAllSwitches.back(), Switch::EndTurnMenuItem);
    // Each field stands at the index equal to its own value, so the array has no gap, repeat or
    // change of order.
    for (std::size_t i = 0; i < kFieldCount; ++i)
        EXPECT_EQ(kAllFields[i], static_cast<Field>(i));
}

TEST(MainState, ACopyHoldsTheSameGameAndIsWatchedByNoOne) {
    MainState state;
    int seen = 0;
    // Declared after the state and so destroyed before it, as the state must not go first.
    const auto subscription = state.observe({[&](Field, const std::string&) { ++seen; }});
    state.setText(Field::Money, "12");
    MainState copy = state;
    copy.setText(Field::Money, "13");
    EXPECT_EQ(copy.text(Field::Money), "13");
    EXPECT_EQ(state.text(Field::Money), "12");
    // Only the write before the copy was seen. The copy took the text "12" along but not the
    // observer, and writing "13" to it leaves the original alone.
    EXPECT_EQ(seen, 1);
}

// An observer that outlives its state is a fault of teardown order: the program stops at
// once and says so, instead of writing into freed memory later.
TEST(MainStateDeathTest, StopsWithItsCauseWhenDestroyedWhileObserved) {
    // The block runs in a child process, whose error output must match the pattern; the brackets
    // are escaped because it is a regular expression. The subscription is static so that it is
    // still alive when the state is deleted. An observer without callbacks counts too.
    EXPECT_DEATH(
        {
            auto* state = new MainState;
            static MainState::Subscription outliving;
            outliving = state->observe({});
            delete state;
        },
        "destroyed while 1 observer\\(s\\) still watch it");
}

// Setting a text neither trims nor parses it; what can't be read as a number fails later, where it
// is converted.
TEST(MainState, KeepsTextsExactlyAsWritten) {
    MainState state;
    state.setText(Field::Money, "  12abc ");
    EXPECT_EQ(state.text(Field::Money), "  12abc ");
}

TEST(MainState, ReportsEveryWriteInOrderToEveryObserver) {
    MainState state;
    std::vector<std::string> first;
    std::vector<std::string> second;
    // The first observer takes texts, switches and draws. The second gives a text callback alone,
    // and the other writes pass it by.
    const auto firstSubscription = state.observe(
        {[&](Field, const std::string& text) { first.push_back(text); },
         [&](Switch, bool on) { first.push_back(on ? "on" : "off"); },
         [&](Draw, std::int16_t value) { first.push_back("draw " + std::to_string(value)); }});
    const auto secondSubscription =
        state.observe({[&](Field, const std::string& text) { second.push_back(text); }});

    state.setText(Field::Money, "5");
    state.setSwitch(Switch::EndTurnButton, false);
    state.setLastDraw(Draw::Loss, 7);
    state.setText(Field::Money, "5"); // unchanged, still reported

    EXPECT_EQ(first, (std::vector<std::string>{"5", "off", "draw 7", "5"}));
    EXPECT_EQ(second, (std::vector<std::string>{"5", "5"}));
    EXPECT_EQ(state.lastDraws().loss, 7);
}

// "2" falls after the first subscription left its block and "4" after the second was replaced, so
// neither is seen.
TEST(MainState, AnObservationEndsWithItsSubscription) {
    MainState state;
    std::vector<std::string> seen;
    {
        const auto subscription =
            state.observe({[&](Field, const std::string& text) { seen.push_back(text); }});
        state.setText(Field::Money, "1");
    }
    state.setText(Field::Money, "2");
    auto moved = state.observe({[&](Field, const std::string& text) { seen.push_back(text); }});
    // Moving hands the observation over: "3" arrives once, and the emptied object no longer ends
    // anything when it is destroyed.
    MainState::Subscription kept = std::move(moved);
    state.setText(Field::Money, "3");
    // Assigning an empty subscription ends the observation the variable held.
    kept = MainState::Subscription();
    state.setText(Field::Money, "4");
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "3"}));
}

// EndTurn is already on in a new state and the Sell button already off, yet both are written and
// reported again.
TEST(MainState, SetCommandSwitchesTheButtonThenTheMenuItem) {
    MainState state;
    testing::EventRecorder recorder(state);
    setCommand(state, Command::Buy, true);
    setCommand(state, Command::Sell, false);
    setCommand(state, Command::EndTurn, true);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "BuyButton on", "BuyMenuItem on", "SellButton off",
                                   "SellMenuItem off", "EndTurnButton on", "EndTurnMenuItem on"}));
}

// All three buttons go off before the menu items, each group in the order Sell, Buy, End Turn.
// Switches that are off already are written too.
TEST(MainState, SwitchAllOffWritesEverySwitchInTheGameEndOrder) {
    MainState state;
    testing::EventRecorder recorder(state);
    switchAllOff(state);
    EXPECT_EQ(switchesOf(state), testing::kAllOff);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{
                                   "SellButton off", "BuyButton off", "EndTurnButton off",
                                   "SellMenuItem off", "BuyMenuItem off", "EndTurnMenuItem off"}));
}

} // namespace
} // namespace velmora
