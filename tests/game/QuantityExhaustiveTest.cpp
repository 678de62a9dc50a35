// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuyGecko.h"
#include "MainState.h"
#include "RulesModel.h"
#include "RuntimeError.h"
#include "SellGecko.h"
#include "StateRecorder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Every text of up to two characters over printable ASCII, and a sample with letters and
// digits from beyond it, as a player could type them into a two-character box.
std::vector<std::string> allQuantityTexts() {
    // The empty text comes first. The 95 printable characters then give 95 single texts and 95 *
    // 95 = 9025 pairs.
    std::vector<std::string> texts{""};
    // The last character is 126, so the step past it gives 127, which still fits a signed char,
    // and the loop ends.
    for (char a = ' '; a <= '~'; ++a) {
        texts.push_back(std::string(1, a));
        for (char b = ' '; b <= '~'; ++b)
            texts.push_back(std::string{a, b});
    }
    // Each is one character of two or three bytes, so it fits the box although its bytes alone
    // fill or exceed a count of two.
    const std::string foreign[] = {"\xc3\xa9", "\xd9\xa3",     "\xef\xbc\x95", "\xc2\xbd",
                                   "\xc2\xb2", "\xe2\x82\xac", "\xe6\x97\xa5", "\xe0\xa5\xa7"};
    // Each foreign character is tried alone, then before and after a digit, a sign, a point and a
    // blank: 11 texts apiece.
    for (const auto& character : foreign) {
        texts.push_back(character);
        for (const char* other : {"1", "9", "-", ".", " "}) {
            texts.push_back(character + other);
            texts.push_back(other + character);
        }
    }
    return texts;
}

// Runs one trade and reports it in the model's own form, so that both sides compare field by
// field. After an error just the number is filled in; what the trade left in the state has to be
// read from the state itself.
model::Outcome observe(MainState& state,
                       void (*trade)(MainState&, std::string_view, std::string_view),
                       const std::string& quantity, const std::string& value) {
    try {
        trade(state, quantity, value);
    } catch (const RuntimeError& error) {
        return {error.number()};
    }
    return {0, state.text(Field::Money), state.text(Field::Stock), state.text(Field::Outgoing),
            state.isOn(Switch::EndTurnButton)};
}

// Trade and model get the same holdings, quantity and value, and the model's answer is the one
// expected. The function returns nothing because the ASSERT macros leave it with a plain return,
// so the first text that differs ends the run.
void expectSameAsModel(void (*trade)(MainState&, std::string_view, std::string_view),
                       model::Outcome (*modelTrade)(const model::Holdings&, const std::string&,
                                                    const std::string&),
                       const model::Holdings& before, const std::string& value) {
    int completed = 0;
    for (const auto& quantity : allQuantityTexts()) {
        // A fresh state for each text, so no trade builds on the one before.
        MainState state;
        state.setText(Field::Money, std::to_string(before.money));
        state.setText(Field::Stock, std::to_string(before.stock));
        state.setText(Field::Outgoing, std::to_string(before.outgoing));
        // Sell is on and End Turn off beforehand. A completed trade must switch Sell off and set
        // End Turn as the model says, and either change would be hidden if the switches started
        // the other way.
        testing::setSwitches(state, {true, true, true, true, false, false});
        const auto snapshot = testing::switchesOf(state);

        const model::Outcome expected = modelTrade(before, quantity, value);
        const model::Outcome actual = observe(state, trade, quantity, value);
        ASSERT_EQ(actual.error, expected.error) << '"' << quantity << '"';
        // A refused trade must leave money, stock and switches as they were.
        if (expected.error) {
            ASSERT_EQ(state.text(Field::Money), std::to_string(before.money));
            ASSERT_EQ(state.text(Field::Stock), std::to_string(before.stock));
            ASSERT_EQ(testing::switchesOf(state), snapshot);
            continue;
        }
        // Counted so that the test can't pass with every text refused.
        ++completed;
        ASSERT_EQ(actual.money, expected.money) << '"' << quantity << '"';
        ASSERT_EQ(actual.stock, expected.stock) << '"' << quantity << '"';
        ASSERT_EQ(actual.outgoing, expected.outgoing) << '"' << quantity << '"';
        ASSERT_EQ(actual.endTurnOn, expected.endTurnOn) << '"' << quantity << '"';
        ASSERT_FALSE(state.isOn(Switch::SellButton));
        ASSERT_TRUE(state.isOn(Switch::BuyButton));
    }
    // Digits with a sign, a point or a blank give some 170 texts that trade.
    EXPECT_GT(completed, 100);
}

TEST(QuantityExhaustive, BuyingAgreesWithTheModelOnEveryShortText) {
    expectSameAsModel(BuyGecko, model::buy, {700, 12, 3}, "6");
    // Starts in debt and with the stock 67 below 32767, the top of the 16-bit range.
    expectSameAsModel(BuyGecko, model::buy, {-100, 32700, 0}, "20");
}

TEST(QuantityExhaustive, SellingAgreesWithTheModelOnEveryShortText) {
    expectSameAsModel(SellGecko, model::sell, {700, 12, 3}, "10");
    // Here money starts 67 below the top of the 16-bit range, and the stock 68 above its bottom.
    expectSameAsModel(SellGecko, model::sell, {32700, -32700, 5}, "20");
}

} // namespace
} // namespace velmora
