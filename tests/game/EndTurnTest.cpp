// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndTurn.h"

#include "MainState.h"
#include "RuntimeError.h"
#include "ScriptedRandom.h"
#include "StateRecorder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using testing::kAllOff;
using testing::ScriptedRandom;
using testing::setSwitches;
using testing::Switches;
using testing::switchesOf;
using testing::valueFor;

// Ends turns with scripted random values and checks the texts, switches and messages that come
// out, and the order in which they come. A Turn holds the state, the script and the messages of
// one case; its end() queues three values and calls EndTurn once. Tests that look into the middle
// of a turn call EndTurn themselves with their own message callback, or attach a recorder that
// puts draws, switch writes and messages into one list. Switch sets are written as button and menu
// item for Buy, then Sell, then End Turn.
const std::string kWin = "Congratulation! You have reached the game archive. You win the prize, "
                         "a package trip to Tanjung Veruda!!";
// A win shows two boxes, kWin and then this one; bankruptcy and negative stock show one box each.
// The tests compare the texts letter for letter.
const std::string kGameOver = "GAME OVER";
const std::string kBankrupt = "Your account massively red. You are declare BANKCRUPT!!";
const std::string kCheating = "You are cheating! You cannot sell more than you have.";

// A turn in play: Buy on, Sell off, End Turn on.
const Switches kInPlay{true, true, false, false, true, true};

struct Turn {
    MainState state;
    ScriptedRandom random;
    std::vector<std::string> messages;

    // Starts from a turn in play, so that a test sees End Turn go off and Sell come on.
    Turn(const std::string& money, const std::string& stock) {
        state.setText(Field::Money, money);
        state.setText(Field::Stock, stock);
        setSwitches(state, kInPlay);
    }
    // Takes the results wanted, not raw random values: buy and sell lie in 1 to 20, loss in 1 to
    // 10. The pushes must stand in the order in which EndTurn draws, or the results change places.
    void end(int buy, int sell, int loss) {
        random.push(valueFor(buy, 20));
        random.push(valueFor(sell, 20));
        random.push(valueFor(loss, 10));
        EndTurn(state, random, [this](const std::string& text) { messages.push_back(text); });
    }
};

TEST(EndTurn, DrawsNewValuesLosesGeckosAndSwitchesForTheNextTurn) {
    Turn turn("700", "10");
    turn.state.setText(Field::Outgoing, "4");
    turn.state.setText(Field::Corporation, "Corp");
    turn.state.setText(Field::BusinessStart, "start");
    turn.end(5, 17, 3);

    // One reseed serves all three draws, and nothing left in the script shows that each queued
    // value was used.
    EXPECT_EQ(turn.random.reseeds, 1);
    EXPECT_EQ(turn.random.left(), 0u);
    EXPECT_EQ(turn.state.text(Field::BuyValue), "5");
    EXPECT_EQ(turn.state.text(Field::SellValue), "17");
    // 10 geckos less a loss of 3.
    EXPECT_EQ(turn.state.text(Field::Stock), "7");
    EXPECT_EQ(turn.state.lastDraws().buyValue, 5);
    EXPECT_EQ(turn.state.lastDraws().sellValue, 17);
    EXPECT_EQ(turn.state.lastDraws().loss, 3);
    EXPECT_EQ(switchesOf(turn.state), (Switches{true, true, true, true, false, false}));
    EXPECT_TRUE(turn.messages.empty());
    // What the end of a turn never touches.
    EXPECT_EQ(turn.state.text(Field::Money), "700");
    EXPECT_EQ(turn.state.text(Field::Outgoing), "4");
    EXPECT_EQ(turn.state.text(Field::Profit), "0");
    EXPECT_EQ(turn.state.text(Field::Corporation), "Corp");
    EXPECT_EQ(turn.state.text(Field::BusinessStart), "start");
}

// Sell comes on because 12 - 1 leaves 11 geckos, while Buy, off before the turn, stays off: the
// end of a turn writes no Buy switch unless the game ends.
TEST(EndTurn, LeavesBuyAsItWas) {
    Turn turn("700", "12");
    setSwitches(turn.state, {false, false, false, false, true, true});
    turn.end(1, 1, 1);
    EXPECT_EQ(switchesOf(turn.state), (Switches{false, false, true, true, false, false}));
}

// A random value r becomes floor(r * 20 + 1), or times 10 for the loss: 0 gives 1, and the largest
// float below one gives 20 or 10, not 21 or 11. Low and high alternate, so swapped buy and sell
// draws would show.
TEST(EndTurn, DrawsTheWholeRangeAtTheGeneratorsEnds) {
    Turn low("700", "20");
    low.random.push(0.0f);
    low.random.push(testing::kLargestBelowOne);
    low.random.push(0.0f);
    EndTurn(low.state, low.random, [](const std::string&) {});
    EXPECT_EQ(low.state.text(Field::BuyValue), "1");
    EXPECT_EQ(low.state.text(Field::SellValue), "20");
    EXPECT_EQ(low.state.text(Field::Stock), "19");

    Turn high("700", "20");
    high.random.push(testing::kLargestBelowOne);
    high.random.push(0.0f);
    high.random.push(testing::kLargestBelowOne);
    EndTurn(high.state, high.random, [](const std::string&) {});
    EXPECT_EQ(high.state.text(Field::BuyValue), "20");
    EXPECT_EQ(high.state.text(Field::SellValue), "1");
    EXPECT_EQ(high.state.text(Field::Stock), "10");
}

// A row's stockAfter is its stock less its loss. The messages stand in the order of the boxes, and
// gameEnds means that all six switches end up off.
struct JudgeCase {
    const char* name;
    const char* money;
    const char* stock;
    int loss;
    std::vector<std::string> messages;
    bool gameEnds;
    const char* stockAfter;
};

// The limits count as reached: 10000 wins and -150 is bankrupt. The checks don't exclude each
// other: with 12000 and 5 - 8 = -3 geckos the player wins and is then called a cheat. Money is
// compared unrounded, since 9999.5 rounded to a whole number would be 10000 and win.
TEST(EndTurn, JudgesWinBankruptcyAndNegativeStockIndependentlyInOrder) {
    const JudgeCase cases[] = {
        {"win at exactly 10000", "10000", "10", 3, {kWin, kGameOver}, true, "7"},
        {"no win at 9999", "9999", "10", 3, {}, false, "7"},
        {"bankrupt at exactly -150", "-150", "10", 3, {kBankrupt}, true, "7"},
        {"not bankrupt at -149", "-149", "10", 3, {}, false, "7"},
        {"win and negative stock", "12000", "5", 8, {kWin, kGameOver, kCheating}, true, "-3"},
        {"bankrupt and negative stock", "-200", "5", 8, {kBankrupt, kCheating}, true, "-3"},
        {"negative stock alone", "700", "0", 1, {kCheating}, true, "-1"},
        {"stock falls exactly to zero", "700", "10", 10, {}, false, "0"},
        {"fractional money", "9999.5", "10", 1, {}, false, "9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Turn turn(c.money, c.stock);
        // The values 3 and 4 are arbitrary; the verdicts depend on money and stock alone.
        turn.end(3, 4, c.loss);
        EXPECT_EQ(turn.messages, c.messages);
        EXPECT_EQ(turn.state.text(Field::Stock), c.stockAfter);
        if (c.gameEnds) {
            EXPECT_EQ(switchesOf(turn.state), kAllOff);
        } else {
            // With exactly no geckos left the game goes on, but there is nothing to sell.
            // Comparing with "0" is enough here, as the rows with a negative stock end the game.
            const bool sellOn = std::string(c.stockAfter) != "0";
            EXPECT_EQ(switchesOf(turn.state), (Switches{true, true, sellOn, sellOn, false, false}));
        }
    }
}

TEST(EndTurn, ShowsTheNewValuesBeforeTheFirstBoxOpens) {
    Turn turn("12000", "10");
    std::vector<std::string> seen;
    turn.random.push(valueFor(9, 20));
    turn.random.push(valueFor(2, 20));
    turn.random.push(valueFor(4, 10));
    // The callback reads the state while EndTurn is still running, so it sees what a player would
    // see behind the open box.
    EndTurn(turn.state, turn.random, [&](const std::string&) {
        seen.push_back(turn.state.text(Field::BuyValue) + "/" + turn.state.text(Field::SellValue) +
                       "/" + turn.state.text(Field::Stock) + "/" +
                       (turn.state.isOn(Switch::EndTurnButton) ? "end on" : "end off"));
    });
    // Two entries, one for each box of a win. Stock is already 10 - 4 = 6 and End Turn is already
    // off.
    EXPECT_EQ(seen, (std::vector<std::string>{"9/2/6/end off", "9/2/6/end off"}));
}

// A loss of 10 takes the stock from 10 to 0, so Sell is first switched on and then off again.
// Observers see both writes, not just the final setting.
TEST(EndTurn, ReseedsThenDrawsThenWritesTheSwitchesInTheirOrder) {
    Turn turn("700", "10");
    testing::EventRecorder recorder(turn.state);
    // Lets the random source write into the recorder's list, which gives reseeds, draws and switch
    // writes one common order.
    turn.random.events = &recorder.events;
    turn.end(1, 1, 10);
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"reseed", "draw", "draw", "draw", "EndTurnButton off",
                                        "EndTurnMenuItem off", "SellButton on", "SellMenuItem on",
                                        "SellButton off", "SellMenuItem off"}));
}

// Both rows lose 10 geckos, ending at 0 and -5, so the Sell pair is switched off once more at the
// very end. Each ending switches everything off right after its own boxes: the second row
// therefore holds allOff twice, once after the bankruptcy and once after the cheating message.
TEST(EndTurn, ShowsEachGameEndBoxBeforeSwitchingEverythingOff) {
    const std::vector<std::string> turnSwitches{"EndTurnButton off", "EndTurnMenuItem off",
                                                "SellButton on", "SellMenuItem on"};
    const std::vector<std::string> allOff{"SellButton off",    "BuyButton off",
                                          "EndTurnButton off", "SellMenuItem off",
                                          "BuyMenuItem off",   "EndTurnMenuItem off"};
    const std::vector<std::string> sellOff{"SellButton off", "SellMenuItem off"};
    // Strings the event lists together in the order given.
    const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> whole;
        for (const auto& part : parts)
            whole.insert(whole.end(), part.begin(), part.end());
        return whole;
    };
    struct Case {
        const char* name;
        const char* money;
        const char* stock;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"a win", "12000", "10",
         join({turnSwitches, {"message: " + kWin, "message: " + kGameOver}, allOff, sellOff})},
        {"a bankruptcy and a negative stock", "-200", "5",
         join({turnSwitches,
               {"message: " + kBankrupt},
               allOff,
               {"message: " + kCheating},
               allOff,
               sellOff})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Turn turn(c.money, c.stock);
        testing::EventRecorder recorder(turn.state);
        turn.random.push(valueFor(3, 20));
        turn.random.push(valueFor(4, 20));
        turn.random.push(valueFor(10, 10));
        // The recorder's callback adds each text as "message: ..." to the list that holds the
        // switch writes, so their order can be compared.
        EndTurn(turn.state, turn.random, recorder.showMessage());
        EXPECT_EQ(recorder.events, c.events);
    }
}

// Money is read as a number only when the turn is judged. By then the draws are written, the stock
// is 10 - 2 = 8 and the switches are set, and the error takes none of that back.
TEST(EndTurn, AMoneyTextThatIsNoNumberFailsAfterTheDraws) {
    Turn turn("abc", "10");
    try {
        turn.end(6, 7, 2);
        // Reached only if EndTurn raises nothing; without it the test would pass silently in that
        // case.
        FAIL() << "expected a type mismatch";
    } catch (const RuntimeError& error) {
        EXPECT_EQ(error.number(), 13);
    }
    EXPECT_EQ(turn.state.text(Field::BuyValue), "6");
    EXPECT_EQ(turn.state.text(Field::Stock), "8");
    EXPECT_EQ(switchesOf(turn.state), (Switches{true, true, true, true, false, false}));
}

} // namespace
} // namespace velmora
