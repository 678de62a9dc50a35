#include "game/StartNewGame.h"

#include "ScriptedRandom.h"
#include "StateRecorder.h"
#include "game/MainState.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::ScriptedRandom;
using testing::Switches;
using testing::SwitchesOf;

TEST(StartNewGame, SetsMoneyByDifficulty) {
    const std::pair<Difficulty, const char*> cases[] = {
        {Difficulty::Easy, "1000"}, {Difficulty::Medium, "700"}, {Difficulty::Hard, "500"}};
    for (const auto& [difficulty, money] : cases) {
        MainState state;
        ScriptedRandom random({0.0f, 0.0f});
        StartNewGame(state, random, "c", "b", "e", difficulty);
        EXPECT_EQ(state.text(Field::lblMoney), money);
    }
}

TEST(StartNewGame, StartsTheGameFromItsProfileAndTwoDraws) {
    MainState state;
    ScriptedRandom random({testing::ValueFor(13, 20), testing::kLargestBelowOne});
    StartNewGame(state, random, "Velmora Inc.", "Dorvan Kale", "", Difficulty::Easy);

    EXPECT_EQ(state.text(Field::Label14), "Velmora Inc.");
    EXPECT_EQ(state.text(Field::Label15), "Dorvan Kale");
    EXPECT_EQ(state.text(Field::Label16), "");
    EXPECT_EQ(state.text(Field::lblGeckov), "0");
    EXPECT_EQ(state.text(Field::lblGecko), "0");
    EXPECT_EQ(state.text(Field::lblBvalue), "13");
    EXPECT_EQ(state.text(Field::lblSvalue), "20");
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(random.Left(), 0u);
    EXPECT_EQ(SwitchesOf(state), (Switches{true, true, false, false, false, false}));
}

TEST(StartNewGame, RestartsAGameInPlayButKeepsProfitStartAndLastDraws) {
    MainState state;
    state.setText(Field::lblMoney, "-40");
    state.setText(Field::lblGeckov, "25");
    state.setText(Field::lblGecko, "9");
    state.setText(Field::lblProfit, "0");
    state.setText(Field::Label19, "21.12.2026 10:00:00");
    state.lastDraws() = {3, 4, 5};
    testing::SetSwitches(state, {true, true, true, true, true, true});
    testing::SwitchRecorder recorder(state);

    ScriptedRandom random({0.0f, 0.0f});
    StartNewGame(state, random, "A", "B", "C", Difficulty::Hard);

    EXPECT_EQ(state.text(Field::lblMoney), "500");
    EXPECT_EQ(state.text(Field::lblGeckov), "0");
    EXPECT_EQ(state.text(Field::lblGecko), "0");
    EXPECT_EQ(state.text(Field::Label19), "21.12.2026 10:00:00");
    EXPECT_EQ(state.lastDraws().buyValue, 3);
    EXPECT_EQ(state.lastDraws().sellValue, 4);
    EXPECT_EQ(state.lastDraws().loss, 5);
    EXPECT_EQ(SwitchesOf(state), (Switches{true, true, false, false, false, false}));
    EXPECT_EQ(recorder.writes,
              (std::vector<std::string>{"cmdBgecko on", "cmdSgecko on", "endturn off",
                                        "endturnmenu off", "sellgeckomenu on", "buygeckomenu on",
                                        "cmdSgecko off", "sellgeckomenu off"}));
}

} // namespace
} // namespace velmora
