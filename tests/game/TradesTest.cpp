// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuyGecko.h"
#include "ErrorMessage.h"
#include "MainState.h"
#include "RuntimeError.h"
#include "SellGecko.h"
#include "StateRecorder.h"

#include <gtest/gtest.h>
#include <optional>

namespace velmora {
namespace {

using testing::Switches;
using testing::switchesOf;

// Buy on, Sell on, End Turn off: the start of a turn after geckos were left.
const Switches kTurnStart{true, true, true, true, false, false};

// Runs BuyGecko and SellGecko on prepared states and checks the texts, switches and error numbers
// they leave. The two table tests pass their TradeCase rows to expectTrade, which builds the state
// with stateWith, makes the trade and compares the outcome. The Trades tests then cover one trade
// following another and the order of the writes. The state keeps its figures as text, so a row can
// also start from a figure that is no number; Before holds these starting texts, with no outgoing
// geckos unless a row gives some.
struct Before {
    const char* money;
    const char* stock;
    const char* outgoing = "0";
};

// Callers attach their observers to the state returned here, so these setup writes never appear in
// a recorded sequence.
MainState stateWith(const Before& before) {
    MainState state;
    state.setText(Field::Money, before.money);
    state.setText(Field::Stock, before.stock);
    state.setText(Field::Outgoing, before.outgoing);
    testing::setSwitches(state, kTurnStart);
    return state;
}

// One row of a trade table: the starting texts, the two arguments of the trade, and either the
// expected texts or the expected error. The expected figures are strings because the exact text
// counts, such as "-2" or "95.25".
struct TradeCase {
    const char* name;
    Before before;
    const char* quantity;
    const char* value;
    // After a completed trade; ignored when error is set.
    const char* money;
    const char* stock;
    const char* outgoing;
    bool endTurnOn;
    // Left empty, written {} in a row, it demands that the trade completes.
    std::optional<int> error;
};

// Both trades have this signature, so one function serves both tables.
void expectTrade(const TradeCase& c,
                 void (*trade)(MainState&, std::string_view, std::string_view)) {
    SCOPED_TRACE(c.name);
    MainState state = stateWith(c.before);
    std::optional<int> error;
    try {
        trade(state, c.quantity, c.value);
    } catch (const RuntimeError& raised) {
        // Only a RuntimeError is turned into a number to compare; an exception of another type
        // leaves this function and fails the test.
        error = raised.number();
    }
    // Comparing the optionals covers three mistakes at once: a wrong number, an error where none
    // was due, and a success where an error was due. The ASSERT stops here, as the texts below
    // mean nothing after a mismatch.
    ASSERT_EQ(error, c.error);
    if (c.error) {
        // A failed trade writes nothing at all.
        EXPECT_EQ(state.text(Field::Money), c.before.money);
        EXPECT_EQ(state.text(Field::Stock), c.before.stock);
        EXPECT_EQ(state.text(Field::Outgoing), c.before.outgoing);
        EXPECT_EQ(switchesOf(state), kTurnStart);
        return;
    }
    EXPECT_EQ(state.text(Field::Money), c.money);
    EXPECT_EQ(state.text(Field::Stock), c.stock);
    EXPECT_EQ(state.text(Field::Outgoing), c.outgoing);
    // Sell goes off after every trade; Buy stays on.
    EXPECT_EQ(switchesOf(state), (Switches{true, true, false, false, c.endTurnOn, c.endTurnOn}));
}

// The order of the conversions decides which error a row with two faults gives. The quantity is
// converted before the stock and the buy value, and the money comes after the check of the new
// stock, so changing that order breaks the last rows even where each check stays the same.
TEST(BuyGecko, BuysAndFailsAsTheRulesSay) {
    // In the half-gecko row the count .5 rounds to the even 0, so the stock stays 0, while the
    // cost is .5 * 7 = 3.5, rounded to 4, and 1000 - 4 = 996. A cost of 99 * 400 = 39600 is above
    // 32767 and gives error 6, but 99 * 20 = 1980 fits and may take the money to -980.
    const TradeCase cases[] = {
        {"reaching 10 switches End Turn on", {"1000", "5"}, "5", "6", "970", "10", "0", true, {}},
        {"9 leaves End Turn off", {"1000", "4"}, "5", "6", "970", "9", "0", false, {}},
        {"quantity 0 changes nothing but switches",
         {"1000", "12"},
         "0",
         "6",
         "1000",
         "12",
         "0",
         true,
         {}},
        {"a negative quantity refunds", {"1000", "15"}, "-5", "6", "1030", "10", "0", true, {}},
        {"half a gecko costs the typed half", {"1000", "0"}, ".5", "7", "996", "0", "0", false, {}},
        {"money may go below zero", {"1000", "0"}, "99", "20", "-980", "99", "0", true, {}},
        {"a fractional money stays exact", {"100.25", "0"}, "1", "5", "95.25", "1", "0", false, {}},
        {"an empty quantity", {"1000", "5"}, "", "6", "", "", "", false, 13},
        {"a quantity that is no number", {"1000", "5"}, "a", "6", "", "", "", false, 13},
        {"a stock that is no number", {"1000", "x"}, "5", "6", "", "", "", false, 13},
        {"a stock outside 16 bits", {"1000", "40000"}, "5", "6", "", "", "", false, 6},
        {"a buy value that is no number", {"1000", "5"}, "5", "", "", "", "", false, 13},
        {"a cost outside 16 bits", {"1000", "5"}, "99", "400", "", "", "", false, 6},
        {"a new stock outside 16 bits", {"1000", "32760"}, "10", "1", "", "", "", false, 6},
        {"a money that is no number", {"rich", "5"}, "5", "6", "", "", "", false, 13},
        // Two faults: the earlier step's error wins.
        {"a new stock outside 16 bits before a money that is no number",
         {"abc", "32760"},
         "10",
         "1",
         "",
         "",
         "",
         false,
         6},
        {"a quantity outside 16 bits before a buy value that is no number",
         {"1000", "5"},
         "40000",
         "x",
         "",
         "",
         "",
         false,
         6},
        {"a quantity that is no number before a stock outside 16 bits",
         {"1000", "40000"},
         "x",
         "6",
         "",
         "",
         "",
         false,
         13},
    };
    for (const auto& c : cases)
        expectTrade(c, BuyGecko);
}

// Unlike a purchase, a sale needs the old money to fit 16 bits, yet its result may leave them:
// 32000 + 99 * 20 = 33980 is written, while a sale that starts from 33980 gives error 6.
TEST(SellGecko, SellsAndFailsAsTheRulesSay) {
    // The fractional rows show rounding half to even: 700.5 becomes 700 and ends at 710, 700.7
    // becomes 701 and ends at 711. A negative quantity runs the sale backwards: -3 at 4 takes 12
    // from the money, adds 3 to the stock and lowers the outgoing geckos from 5 to 2.
    const TradeCase cases[] = {
        {"a plain sale", {"700", "12", "0"}, "5", "10", "750", "7", "5", false, {}},
        {"10 left switches End Turn on", {"700", "15", "2"}, "5", "10", "750", "10", "7", true, {}},
        {"selling more than the stock", {"700", "3", "0"}, "5", "10", "750", "-2", "5", false, {}},
        {"quantity 0", {"700", "12", "1"}, "0", "10", "700", "12", "1", true, {}},
        {"a negative quantity", {"700", "12", "5"}, "-3", "4", "688", "15", "2", true, {}},
        {"money leaves 16 bits", {"32000", "120", "0"}, "99", "20", "33980", "21", "99", true, {}},
        {"a fractional money is rounded first",
         {"700.5", "12", "0"},
         "1",
         "10",
         "710",
         "11",
         "1",
         true,
         {}},
        {"a fractional money is rounded, not cut",
         {"700.7", "12", "0"},
         "1",
         "10",
         "711",
         "11",
         "1",
         true,
         {}},
        {"an empty quantity", {"700", "12"}, "", "10", "", "", "", false, 13},
        {"a sell value that is no number", {"700", "12"}, "5", "x", "", "", "", false, 13},
        {"a sell value outside 16 bits", {"700", "12"}, "5", "32768", "", "", "", false, 6},
        {"proceeds outside 16 bits", {"700", "12"}, "99", "400", "", "", "", false, 6},
        {"a money outside 16 bits", {"33980", "12"}, "1", "10", "", "", "", false, 6},
        {"a money that is no number", {"", "12"}, "1", "10", "", "", "", false, 13},
        {"a stock that is no number", {"700", "?"}, "1", "10", "", "", "", false, 13},
        {"a new stock outside 16 bits", {"700", "-32760", "0"}, "10", "1", "", "", "", false, 6},
        {"outgoing geckos that are no number", {"700", "12", "n"}, "1", "1", "", "", "", false, 13},
        {"proceeds outside 16 bits before a money that is no number",
         {"abc", "12"},
         "99",
         "400",
         "",
         "",
         "",
         false,
         6},
        // The sell value is converted before the quantity.
        {"a sell value outside 16 bits before a quantity that is no number",
         {"700", "12"},
         "x",
         "32768",
         "",
         "",
         "",
         false,
         6},
        {"a sell value that is no number before a quantity outside 16 bits",
         {"700", "12"},
         "40000",
         "x",
         "",
         "",
         "",
         false,
         13},
    };
    for (const auto& c : cases)
        expectTrade(c, SellGecko);
}

// Only the price is a copy. The money and stock must be read when the trade runs, so that the
// purchase builds on the sale: 12 - 5 + 3 = 10 geckos.
TEST(Trades, ASaleBetweenABuyDialogsLoadAndItsConfirmationIsKept) {
    MainState state = stateWith({"700", "12", "0"});
    const std::string buyValueCopy = "6"; // taken when the Buy dialog loaded
    SellGecko(state, "5", "10");          // money 750, stock 7
    BuyGecko(state, "3", buyValueCopy);   // 750 - 18, not 700 - 18
    EXPECT_EQ(state.text(Field::Money), "732");
    EXPECT_EQ(state.text(Field::Stock), "10");
}

// The stock shows the same: 12 + 10 - 2 = 20. A sale working from the 12 geckos present at the
// dialog's load would leave 10 and lose the purchase.
TEST(Trades, APurchaseBetweenASellDialogsLoadAndItsConfirmationIsKept) {
    MainState state = stateWith({"700", "12", "0"});
    BuyGecko(state, "10", "6");  // money 640, stock 22
    SellGecko(state, "2", "10"); // 640 + 20, not 700 + 20
    EXPECT_EQ(state.text(Field::Money), "660");
    EXPECT_EQ(state.text(Field::Stock), "20");
    EXPECT_EQ(state.text(Field::Outgoing), "2");
}

// The main window shows, and a screen reader announces, each write as it comes.
TEST(Trades, WriteTheFieldsInTheirOrder) {
    struct Case {
        const char* name;
        void (*trade)(MainState&, std::string_view, std::string_view);
        std::vector<Field> writes;
    };
    const Case cases[] = {
        {"a purchase: the stock, then the money", BuyGecko, {Field::Stock, Field::Money}},
        {"a sale: the money, the stock, the outgoing geckos",
         SellGecko,
         {Field::Money, Field::Stock, Field::Outgoing}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainState state = stateWith({"700", "12", "0"});
        std::vector<Field> writes;
        const auto subscription =
            state.observe({[&](Field field, const std::string&) { writes.push_back(field); }});
        c.trade(state, "1", "5");
        // The whole list is compared, so an extra write fails too, such as a purchase writing the
        // outgoing geckos.
        EXPECT_EQ(writes, c.writes);
    }
}

// The final switches cannot show this order. Both trades leave fewer than 10 geckos, 6 and 4, so
// End Turn goes on first and then off again. They differ in the rest: a purchase turns Sell off
// before End Turn, a sale after it.
TEST(Trades, WriteTheSwitchesInTheirOrder) {
    MainState buyState = stateWith({"700", "5"});
    testing::EventRecorder buys(buyState);
    BuyGecko(buyState, "1", "1");
    EXPECT_EQ(buys.events, (std::vector<std::string>{"EndTurnButton on", "EndTurnMenuItem on",
                                                     "SellButton off", "SellMenuItem off",
                                                     "EndTurnButton off", "EndTurnMenuItem off"}));

    MainState sellState = stateWith({"700", "5"});
    testing::EventRecorder sales(sellState);
    SellGecko(sellState, "1", "1");
    EXPECT_EQ(sales.events, (std::vector<std::string>{"EndTurnButton on", "EndTurnMenuItem on",
                                                      "EndTurnButton off", "EndTurnMenuItem off",
                                                      "SellButton off", "SellMenuItem off"}));
}

// The trade message is the plain one plus a full stop and the request for a number; the plain one
// ends right after the description. A negative error number keeps its sign.
TEST(TradeErrorMessage, NamesTheErrorAndAsksForANumber) {
    EXPECT_EQ(tradeErrorMessage(RuntimeError(13, "Type mismatch")),
              "Unexpected error. Error address 13 : Type mismatch. Please insert number 1-99 only");
    EXPECT_EQ(tradeErrorMessage(RuntimeError(-7, "x")),
              "Unexpected error. Error address -7 : x. Please insert number 1-99 only");
    EXPECT_EQ(errorMessage(RuntimeError(6, "Overflow")),
              "Unexpected error. Error address 6 : Overflow");
}

} // namespace
} // namespace velmora
