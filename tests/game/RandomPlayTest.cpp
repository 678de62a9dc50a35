// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuyGecko.h"
#include "EndTurn.h"
#include "MainState.h"
#include "RulesModel.h"
#include "RuntimeError.h"
#include "ScriptedRandom.h"
#include "SellGecko.h"
#include "StartNewGame.h"
#include "StateRecorder.h"

#include <gtest/gtest.h>
#include <random>

namespace velmora {
namespace {

using testing::Switches;

// Long seeded games: new games, purchases, sales and ends of turn in random order with
// random quantities, junk included, and scripted draws, each step checked against the
// plain model of the rules.
class RandomGame {
public:
    // The seed fixes the whole game, so a failing seed can be played again. All switches start
    // off, and nothing but a new game can get play going.
    explicit RandomGame(unsigned seed) : rng_(seed) {
        testing::setSwitches(state_, switches_); // as after the main window's load step
    }

    // Of ten equally likely picks one starts a new game, three buy, two sell, one opens a dialog
    // and three end the turn. A step whose switch is off does nothing. The state is compared after
    // each step, whether it did something or not.
    void step() {
        switch (pick(10)) {
        case 0:
            newGame();
            break;
        case 1:
        case 2:
        case 3:
            trade(true);
            break;
        case 4:
        case 5:
            trade(false);
            break;
        case 6:
            // The player opens a dialog now and confirms it later: its copies go stale.
            openDialog(pick(2) == 0);
            break;
        default:
            endTurnIfOn();
            break;
        }
        expectState();
    }

    int gamesEnded = 0;
    int tradesFailed = 0;
    int tradesDone = 0;

private:
    // Gives 0 to count - 1, as the distribution includes both bounds; count must be at least 1.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    // One draw in three is an end of the range, 0 or the largest float below one, as an even
    // spread would hardly ever hit them.
    float draw() {
        switch (pick(6)) {
        case 0:
            return 0.0f;
        case 1:
            return testing::kLargestBelowOne;
        default:
            return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
        }
    }

    std::string randomQuantity() {
        static const char* const junk[] = {"",   " ",  "-",  ".",  "a",   "1a",       "+",  "9.",
                                           ".5", "-9", "+0", " 7", "2.5", "\xc3\xa9", "99", "0"};
        // One quantity in four comes from the list, which mixes junk with odd but readable
        // numbers; the rest are 0 to 99.
        if (pick(4) == 0)
            return junk[pick(static_cast<int>(std::size(junk)))];
        return std::to_string(pick(100));
    }

    void newGame() {
        // The draws are kept in variables because the expected values are worked out from the same
        // numbers below.
        const float buy = draw();
        const float sell = draw();
        random_.push(buy);
        random_.push(sell);
        const auto difficulty = static_cast<Difficulty>(pick(static_cast<int>(kDifficultyCount)));
        StartNewGame(state_, random_, "c", "b", "e", difficulty);
        // A new game replaces all holdings in the model. Open dialogs are not closed, so a value
        // copied in the old game can still be traded in the new one.
        model_ = {model::designedStartingMoney(difficulty), 0, 0};
        // 0 gives 1, 0.5 gives 11 and the largest float below one gives 20.
        buyValue_ = static_cast<int>(std::floor(buy * 20.0 + 1));
        sellValue_ = static_cast<int>(std::floor(sell * 20.0 + 1));
        // Buy alone is on: End Turn has to wait for a trade, and Sell for the end of a turn.
        switches_ = {true, true, false, false, false, false};
        inGame_ = true;
    }

    // A trade dialog can be opened only while its switch is on; once open it stays usable.
    bool openDialog(bool buying) {
        bool& open = buying ? buyOpen_ : sellOpen_;
        if (open)
            return true;
        if (!state_.isOn(buying ? Switch::BuyButton : Switch::SellButton))
            return false;
        (buying ? buyValueCopy_ : sellValueCopy_) =
            state_.text(buying ? Field::BuyValue : Field::SellValue);
        // The value text was copied just above, and later turns don't refresh it.
        open = true;
        return true;
    }

    // Trades at the value the dialog copied when it opened, not at the current one: opened at 5,
    // it still trades at 5 after a turn has drawn 12. A refused trade leaves the dialog open for
    // another try; a completed one closes it.
    void trade(bool buying) {
        if (!openDialog(buying))
            return;
        const std::string quantity = randomQuantity();
        const std::string value = buying ? buyValueCopy_ : sellValueCopy_;
        // The model answers first, from holdings that don't change until the real trade has
        // succeeded.
        const model::Outcome expected =
            buying ? model::buy(model_, quantity, value) : model::sell(model_, quantity, value);
        int error = 0;
        try {
            if (buying)
                BuyGecko(state_, quantity, value);
            else
                SellGecko(state_, quantity, value);
        } catch (const RuntimeError& raised) {
            error = raised.number();
        }
        ASSERT_EQ(error, expected.error) << (buying ? "buy " : "sell ") << '"' << quantity << '"';
        if (error) {
            ++tradesFailed;
            return; // ExpectState shows that nothing changed
        }
        ++tradesDone;
        (buying ? buyOpen_ : sellOpen_) = false;
        // The model returns texts, which are turned back into numbers for the next step.
        model_ = {std::stoll(expected.money), std::stoll(expected.stock),
                  std::stoll(expected.outgoing)};
        // A completed trade switches Sell off, lets the model decide about End Turn and leaves Buy
        // alone.
        switches_[2] = switches_[3] = false;
        switches_[4] = switches_[5] = expected.endTurnOn;
    }

    void endTurnIfOn() {
        if (!state_.isOn(Switch::EndTurnButton))
            return;
        const float buy = draw();
        const float sell = draw();
        const float loss = draw();
        // Pushed in the order in which EndTurn draws: buy, sell, loss.
        for (float r : {buy, sell, loss})
            random_.push(r);
        std::vector<std::string> messages;
        EndTurn(state_, random_, [&](const std::string& text) { messages.push_back(text); });

        buyValue_ = static_cast<int>(std::floor(buy * 20.0 + 1));
        sellValue_ = static_cast<int>(std::floor(sell * 20.0 + 1));
        // The loss is 1 to 10 and may take the stock below zero.
        model_.stock -= static_cast<long long>(std::floor(loss * 10.0 + 1));
        switches_[4] = switches_[5] = false;
        // Sell comes on first; the end of a game or an empty stock takes it back below.
        switches_[2] = switches_[3] = true;
        std::vector<std::string> expected;
        if (model_.money >= 10000)
            expected.insert(expected.end(), {"win", "GAME OVER"});
        if (model_.money <= -150)
            expected.push_back("bankrupt");
        if (model_.stock < 0)
            expected.push_back("cheating");
        // Any message means that the game is over and all six switches are off. A win and a
        // negative stock in the same turn still count as one ended game.
        if (!expected.empty()) {
            switches_ = Switches(6, false);
            ++gamesEnded;
        }
        // Needed for a stock of exactly zero, which ends no game but leaves nothing to sell.
        if (model_.stock <= 0)
            switches_[2] = switches_[3] = false;
        // The sizes must agree first, since the loop indexes both lists.
        ASSERT_EQ(messages.size(), expected.size());
        for (std::size_t i = 0; i < messages.size(); ++i) {
            // The labels stand for the real texts, which are recognised by a short piece of each.
            const bool matches = expected[i] == "GAME OVER" ? messages[i] == "GAME OVER"
                                 : expected[i] == "win"     ? messages[i].starts_with("Congrat")
                                 : expected[i] == "bankrupt"
                                     ? messages[i].find("BANKCRUPT") != std::string::npos
                                     : messages[i].starts_with("You are cheating");
            ASSERT_TRUE(matches) << expected[i] << " / " << messages[i];
        }
    }

    void expectState() {
        // Before the first new game the state still shows its designed texts, which the model
        // doesn't describe.
        if (!inGame_)
            return;
        ASSERT_EQ(state_.text(Field::Money), std::to_string(model_.money));
        ASSERT_EQ(state_.text(Field::Stock), std::to_string(model_.stock));
        ASSERT_EQ(state_.text(Field::Outgoing), std::to_string(model_.outgoing));
        ASSERT_EQ(state_.text(Field::BuyValue), std::to_string(buyValue_));
        ASSERT_EQ(state_.text(Field::SellValue), std::to_string(sellValue_));
        ASSERT_EQ(state_.text(Field::Profit), "0");
        // Compares all six switches at once, so a switch changed by mistake is noticed in the step
        // that did it.
        ASSERT_EQ(testing::switchesOf(state_), switches_);
        // The pairs always agree, and End Turn is on only with at least 10 geckos.
        ASSERT_EQ(state_.isOn(Switch::BuyButton), state_.isOn(Switch::BuyMenuItem));
        ASSERT_EQ(state_.isOn(Switch::SellButton), state_.isOn(Switch::SellMenuItem));
        ASSERT_EQ(state_.isOn(Switch::EndTurnButton), state_.isOn(Switch::EndTurnMenuItem));
        if (state_.isOn(Switch::EndTurnButton)) {
            ASSERT_GE(model_.stock, 10);
        }
    }

    std::mt19937 rng_;
    MainState state_;
    testing::ScriptedRandom random_;
    // The model's holdings, changed alongside the real state and compared with it after each step.
    model::Holdings model_{0, 0, 0};
    int buyValue_ = 0;
    int sellValue_ = 0;
    Switches switches_ = Switches(6, false);
    // The value texts as they stood when each dialog was opened.
    std::string buyValueCopy_;
    std::string sellValueCopy_;
    bool buyOpen_ = false;
    bool sellOpen_ = false;
    bool inGame_ = false;
};

TEST(RandomPlay, LongSeededGamesFollowTheRules) {
    int ended = 0;
    int failed = 0;
    int done = 0;
    // 20 games of 5000 steps each; the trace names the seed when one fails.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        RandomGame game(seed);
        for (int step = 0; step < 5000; ++step) {
            game.step();
            // A failed ASSERT leaves only the helper it stands in. Without this check the game
            // would go on with state and model apart and report the same fault again and again.
            if (::testing::Test::HasFatalFailure())
                return;
        }
        ended += game.gamesEnded;
        failed += game.tradesFailed;
        done += game.tradesDone;
    }
    // The sequences really reach every kind of outcome.
    EXPECT_GT(ended, 100);
    // Guards against a run that passes because hardly anything was refused or traded.
    EXPECT_GT(failed, 1000);
    EXPECT_GT(done, 1000);
}

} // namespace
} // namespace velmora
