// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumericText.h"

#include "RuntimeError.h"

#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace velmora {
namespace {

// Runs the conversions between text and numbers, and the 16-bit arithmetic, over tables of values.
// errorNumberOf turns a raised RuntimeError into its number, 6 for an overflow and 13 for a type
// mismatch, so that errors compare like results. An action that completes gives nullopt, which
// equals no number, so a missing error fails the test. Exceptions of other types pass through.
std::optional<int> errorNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const RuntimeError& error) {
        return error.number();
    }
    return std::nullopt;
}

struct Int16Case {
    const char* text;
    int expected;
};

// A tie goes to the even neighbour: 1.5 and 2.5 both give 2, and 3.5 gives 4. The range is checked
// after rounding, so -32768.5 becomes -32768 and fits. Leading zeros don't count as size.
TEST(TextToInt16, ConvertsAndRoundsHalfToEven) {
    const Int16Case cases[] = {
        {"7", 7},
        {" 7 ", 7},
        {"\t7\t", 7},
        {"+7", 7},
        {"-9", -9},
        {".5", 0},
        {"0.5", 0},
        {"1.5", 2},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"-0.5", 0},
        {"2.51", 3},
        {"-32768", -32768},
        {"32767", 32767},
        {"32767.4", 32767},
        {"-32768.5", -32768},
        {"007", 7},
        {"5.", 5},
        {"00000000000000000000000000012", 12},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt16(c.text), c.expected) << '"' << c.text << '"';
}

struct ErrorCase {
    const char* text;
    int error;
};

// A text that reads as a number but is too large gives 6; a text that doesn't read as one gives
// 13. 32767.5 is a tie that rounds to the even 32768 and so overflows, while -32768.51 lies past
// the tie and rounds to -32769. Exponents, hex, separators, currency signs and brackets are all
// refused.
TEST(TextToInt16, RaisesOverflowAndTypeMismatch) {
    const ErrorCase cases[] = {
        {"32768", 6},
        {"-32769", 6},
        {"32767.5", 6},
        {"-32768.51", 6},
        {"99999999999999999999", 6},
        {"", 13},
        {" ", 13},
        {"-", 13},
        {".", 13},
        {"a", 13},
        {"1a", 13},
        {"1.2.3", 13},
        {"1..2", 13}, // two points, side by side
        {"..5", 13},
        {"5..", 13},
        {"+-1", 13},
        {"1e3", 13},
        {"1 2", 13},
        {"0x10", 13},
        {"1,000", 13},
        {"$5", 13},
        {"(5)", 13},
        {"5-", 13},
        {"-.", 13},
        {"\xd9\xa3", 13}, // an Arabic-Indic digit is no digit here
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorNumberOf([&] { TextToInt16(c.text); }), c.error) << '"' << c.text << '"';
}

TEST(TextToNumber, ReadsPlainDecimals) {
    EXPECT_EQ(TextToNumber("5."), 5.0);
    EXPECT_EQ(TextToNumber(".5"), 0.5);
    EXPECT_EQ(TextToNumber("-0.25"), -0.25);
    EXPECT_EQ(TextToNumber("  +12.75  "), 12.75);
    EXPECT_EQ(TextToNumber("0.1"), 0.1); // correctly rounded, as the compiler reads it
    EXPECT_EQ(errorNumberOf([] { TextToNumber(""); }), 13);
    for (const char* twoPoints : {"1.5.0", "1..5", ".5.", "-2.5.1"})
        EXPECT_EQ(errorNumberOf([&] { TextToNumber(twoPoints); }), 13) << twoPoints;
    // 400 nines exceed the largest double, about 1.8e308.
    EXPECT_EQ(errorNumberOf([] { TextToNumber(std::string(400, '9')); }), 6);
    // Too small for a double is no error: the value becomes zero.
    EXPECT_EQ(TextToNumber("0." + std::string(400, '0') + "1"), 0.0);
}

TEST(NumberToInt16, RoundsHalfToEvenWithinRange) {
    EXPECT_EQ(NumberToInt16(1980), 1980);
    EXPECT_EQ(NumberToInt16(3.5), 4);
    EXPECT_EQ(NumberToInt16(4.5), 4);
    EXPECT_EQ(NumberToInt16(-0.5), 0);
    EXPECT_EQ(NumberToInt16(-32768.5), -32768);
    // A float holds both halves exactly, so these are true ties, and both go to the even 254.
    EXPECT_EQ(NumberToInt16(254.5f), 254);
    EXPECT_EQ(NumberToInt16(253.5f), 254);
    EXPECT_EQ(errorNumberOf([] { NumberToInt16(40000); }), 6);
    EXPECT_EQ(errorNumberOf([] { NumberToInt16(32767.5); }), 6);
    EXPECT_EQ(errorNumberOf([] { NumberToInt16(INFINITY); }), 6);
    // Every ordered comparison with NaN is false, so a check that merely asks whether the number
    // is below or above the range would let it through.
    EXPECT_EQ(errorNumberOf([] { NumberToInt16(NAN); }), 6);
}

TEST(Arithmetic16, RaisesOverflowOutsideTheRange) {
    EXPECT_EQ(errorNumberOf([] { add16(32767, 1); }), 6);
    EXPECT_EQ(errorNumberOf([] { subtract16(-32768, 1); }), 6);
    // 200 * 200 is 40000, above 32767.
    EXPECT_EQ(errorNumberOf([] { multiply16(200, 200); }), 6);
    // Negating the lowest value gives 32768, one more than fits.
    EXPECT_EQ(errorNumberOf([] { multiply16(-32768, -1); }), 6);
    EXPECT_EQ(multiply16(99, 20), 1980);
    EXPECT_EQ(add16(32766, 1), 32767);
    EXPECT_EQ(subtract16(-32767, 1), -32768);
    // The lowest value itself is a valid product.
    EXPECT_EQ(multiply16(-128, 256), -32768);
}

struct TextCase {
    double number;
    const char* expected;
};

// No exponent appears at either end of the scale, and negative zero loses its sign. Fractions stop
// at 15 significant digits: a third ends after fifteen threes.
TEST(NumberToText, WritesPlainDecimalText) {
    const TextCase cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {-1, "-1"},
        {10000, "10000"},
        {995, "995"},
        {-980, "-980"},
        {33980, "33980"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {1000.75, "1000.75"},
        {0.1 + 0.2, "0.3"}, // 15 significant digits hide the binary error
        {1.0 / 3.0, "0.333333333333333"},
        {0.00001, "0.00001"},
        {123456.000001, "123456.000001"},
        {1e20, "100000000000000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberToText(c.number), c.expected) << c.number;
    // The braces fix the argument's type, so these two lines take 16-bit and 32-bit integers and
    // not a double.
    EXPECT_EQ(NumberToText(std::int16_t{-32768}), "-32768");
    EXPECT_EQ(NumberToText(std::int32_t{33980}), "33980");
}

// 9007199254740993 is no double; the literal becomes 9007199254740992. Cut to 15 significant
// digits it would read back as 9007199254740990, so whole numbers must keep all their digits.
TEST(NumberToText, ReadsBackToTheSameWholeNumber) {
    for (double number : {0.0, 1.0, -1.0, 32767.0, -32768.0, 9007199254740993.0, 1e300})
        EXPECT_EQ(TextToNumber(NumberToText(number)), number) << number;
}

} // namespace
} // namespace velmora
