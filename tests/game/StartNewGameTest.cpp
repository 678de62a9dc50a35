// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartNewGame.h"

#include "MainState.h"
#include "RulesModel.h"
#include "ScriptedRandom.h"
#include "StateRecorder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ScriptedRandom;
using testing::Switches;
using testing::switchesOf;

// Runs StartNewGame on a fresh state and on a game in play, with a ScriptedRandom in place of
// chance, and checks the texts, switches and draws it leaves. The starting money is compared with
// the separate rules model, once for each difficulty. The last test has the state's recorder and
// the generator write to one event list, so that switch writes, the reseed and the draws appear in
// a single order.
TEST(StartNewGame, SetsMoneyByDifficulty) {
    ASSERT_GE(kDifficultyCount, 3u) << "the design's three at least";
    for (Difficulty difficulty : kAllDifficulties) {
        SCOPED_TRACE(static_cast<int>(difficulty));
        MainState state;
        ScriptedRandom random({0.0f, 0.0f});
        StartNewGame(state, random, "c", "b", "e", difficulty);
        EXPECT_EQ(state.text(Field::Money),
                  std::to_string(model::designedStartingMoney(difficulty)));
    }
}

TEST(StartNewGame, StartsTheGameFromItsProfileAndTwoDraws) {
    MainState state;
    // valueFor(13, 20) is 12.5 / 20 = 0.625, the middle of the span that draws 13. The largest
    // float below one must still draw 20, not 21. The buy value takes the first number, the sell
    // value the second.
    ScriptedRandom random({testing::valueFor(13, 20), testing::kLargestBelowOne});
    StartNewGame(state, random, "Velmora Inc.", "Dorvan Kale", "", Difficulty::Easy);

    EXPECT_EQ(state.text(Field::Corporation), "Velmora Inc.");
    EXPECT_EQ(state.text(Field::Boss), "Dorvan Kale");
    EXPECT_EQ(state.text(Field::Email), "");
    EXPECT_EQ(state.text(Field::Stock), "0");
    EXPECT_EQ(state.text(Field::Outgoing), "0");
    EXPECT_EQ(state.text(Field::BuyValue), "13");
    EXPECT_EQ(state.text(Field::SellValue), "20");
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.left(), 0u);
    EXPECT_EQ(switchesOf(state), (Switches{true, true, false, false, false, false}));
}

TEST(StartNewGame, RestartsAGameInPlayButKeepsProfitStartAndLastDraws) {
    MainState state;
    state.setText(Field::Money, "-40");
    state.setText(Field::Stock, "25");
    state.setText(Field::Outgoing, "9");
    state.setText(Field::Profit, "0");
    state.setText(Field::BusinessStart, "21.12.2026 10:00:00");
    state.setLastDraw(Draw::BuyValue, 3);
    state.setLastDraw(Draw::SellValue, 4);
    state.setLastDraw(Draw::Loss, 5);
    testing::setSwitches(state, {true, true, true, true, true, true});
    // Attached after the setup writes above, so the list holds only what StartNewGame does.
    testing::EventRecorder recorder(state);

    ScriptedRandom random({0.0f, 0.0f});
    random.events = &recorder.events;
    StartNewGame(state, random, "A", "B", "C", Difficulty::Hard);

    EXPECT_EQ(state.text(Field::Money), "500");
    EXPECT_EQ(state.text(Field::Stock), "0");
    EXPECT_EQ(state.text(Field::Outgoing), "0");
    EXPECT_EQ(state.text(Field::BusinessStart), "21.12.2026 10:00:00");
    EXPECT_EQ(state.lastDraws().buyValue, 3);
    EXPECT_EQ(state.lastDraws().sellValue, 4);
    EXPECT_EQ(state.lastDraws().loss, 5);
    EXPECT_EQ(switchesOf(state), (Switches{true, true, false, false, false, false}));
    // Sell goes on and, after the draws, off again, which the final switches alone would not show.
    EXPECT_EQ(
        recorder.events,
        (std::vector<std::string>{"BuyButton on", "SellButton on", "EndTurnButton off",
                                  "EndTurnMenuItem off", "SellMenuItem on", "BuyMenuItem on",
                                  "reseed", "draw", "draw", "SellButton off", "SellMenuItem off"}));
}

} // namespace
} // namespace velmora
