// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A deliberately plain model of the trading rules, written apart from the game code so
// that the tests compare two independent readings of the rules.

#include "StartNewGame.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

namespace velmora::model {

// The money each difficulty starts with, as designed; a difficulty added to the game without
// its designed money here stops the tests' build.
inline int designedStartingMoney(Difficulty difficulty) {
    switch (difficulty) {
    case Difficulty::Easy:
        return 1000;
    case Difficulty::Medium:
        return 700;
    case Difficulty::Hard:
        return 500;
    }
    return -1;
}

inline std::optional<double> parse(const std::string& text) {
    static const std::regex number(R"(^[ \t]*([+-]?([0-9]+\.?[0-9]*|\.[0-9]+))[ \t]*$)");
    std::smatch match;
    if (!std::regex_match(text, match, number))
        return std::nullopt;
    return std::strtod(match[1].str().c_str(), nullptr);
}

inline long long roundHalfEven(double x) {
    const double below = std::floor(x);
    const double rest = x - below;
    const auto whole = static_cast<long long>(below);
    if (rest > 0.5)
        return whole + 1;
    if (rest < 0.5)
        return whole;
    return whole % 2 == 0 ? whole : whole + 1;
}

inline bool fits16(long long value) {
    return value >= -32768 && value <= 32767;
}

// A trade's result: an error number, or the new texts and whether End Turn goes on.
struct Outcome {
    Outcome(int errorNumber = 0, std::string newMoney = {}, std::string newStock = {},
            std::string newOutgoing = {}, bool endTurn = false)
        : error(errorNumber), money(std::move(newMoney)), stock(std::move(newStock)),
          outgoing(std::move(newOutgoing)), endTurnOn(endTurn) {}
    int error = 0;
    std::string money;
    std::string stock;
    std::string outgoing;
    bool endTurnOn = false;
};

// Whole-number texts only: every money in these tests stays whole.
struct Holdings {
    long long money;
    long long stock;
    long long outgoing;
};

inline Outcome buy(const Holdings& before, const std::string& quantity, const std::string& value) {
    const auto typed = parse(quantity);
    if (!typed)
        return {13};
    const long long count = roundHalfEven(*typed);
    if (!fits16(count) || !fits16(before.stock))
        return {6};
    const auto price = parse(value);
    if (!price)
        return {13};
    const long long cost = roundHalfEven(*typed * *price);
    if (!fits16(cost) || !fits16(before.stock + count))
        return {6};
    const long long stock = before.stock + count;
    return {0, std::to_string(before.money - cost), std::to_string(stock),
            std::to_string(before.outgoing), stock >= 10};
}

inline Outcome sell(const Holdings& before, const std::string& quantity, const std::string& value) {
    const auto price = parse(value);
    if (!price)
        return {13};
    const long long each = roundHalfEven(*price);
    if (!fits16(each))
        return {6};
    const auto typed = parse(quantity);
    if (!typed)
        return {13};
    const long long count = roundHalfEven(*typed);
    if (!fits16(count) || !fits16(count * each) || !fits16(before.money) || !fits16(before.stock) ||
        !fits16(before.stock - count))
        return {6};
    const long long stock = before.stock - count;
    return {0, std::to_string(before.money + count * each), std::to_string(stock),
            std::to_string(before.outgoing + count), stock >= 10};
}

} // namespace velmora::model
