// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumericText.h"

#include "RuntimeError.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

// Turns display texts into numbers and back. TextToNumber trims blanks, takes off one sign and
// checks the form before from_chars reads the digits; TextToInt16 hands that number on to
// NumberToInt16, which rounds and checks the range. In the other direction whole numbers are
// written in full and fractions go through fractionToText. The 16-bit operations share
// checkedInt16, and failures are thrown as the errors built here.
RuntimeError overflow() {
    return RuntimeError(kOverflowError, "Overflow");
}
RuntimeError typeMismatch() {
    return RuntimeError(kTypeMismatchError, "Type mismatch");
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Digits with at most one point and at least one digit; nothing else.
bool isPlainDecimal(std::string_view body) {
    int digits = 0;
    int points = 0;
    for (char c : body) {
        if (isDigit(c))
            ++digits;
        else if (c == '.')
            ++points;
        else
            return false;
    }
    return digits > 0 && points <= 1;
}

// Tells a number too large from one too small, as from_chars reports both with the same error.
bool hasNonZeroIntegerDigit(std::string_view body) {
    for (char c : body) {
        if (c == '.')
            return false;
        if (c != '0')
            return true;
    }
    return false;
}

// Callers compute in 32 bits, which hold even -32768 * -32768, so the range is tested on the true
// result.
std::int16_t checkedInt16(std::int32_t value) {
    if (value < INT16_MIN || value > INT16_MAX)
        throw overflow();
    return static_cast<std::int16_t>(value);
}

// Fifteen significant digits, written positionally: the display never uses exponents.
std::string fractionToText(double number) {
    // Scientific form with 14 decimals gives 15 digits and an exponent, from which the point is
    // placed by hand: 12.5 becomes "125000000000000" and 1, so "12" and "5" once the zeros are
    // trimmed.
    std::array<char, 32> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(number),
                                std::chars_format::scientific, 14);
    std::string_view scientific(buffer.data(), result.ptr - buffer.data());
    const auto exponentAt = scientific.find('e');
    std::string digits;
    for (char c : scientific.substr(0, exponentAt))
        if (isDigit(c))
            digits += c;
    const int exponent = std::atoi(std::string(scientific.substr(exponentAt + 1)).c_str());

    std::string integerPart;
    std::string fractionPart;
    if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        // A fraction can have 16 integer digits: 1234567890123456.5 keeps 15 of them and is filled
        // up to 1234567890123460.
        if (digits.size() < integerDigits)
            digits.append(integerDigits - digits.size(), '0');
        integerPart = digits.substr(0, integerDigits);
        fractionPart = digits.substr(integerDigits);
    } else {
        integerPart = "0";
        // For 0.05 the exponent is -2, so one zero goes before the digits and the result is
        // "0.05".
        fractionPart = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fractionPart.empty() && fractionPart.back() == '0')
        fractionPart.pop_back();

    std::string text = number < 0 ? "-" : "";
    text += integerPart;
    if (!fractionPart.empty())
        text += "." + fractionPart;
    return text;
}

} // namespace

double TextToNumber(std::string_view text) {
    std::string_view body = trimBlanks(text);
    bool negative = false;
    // The sign is taken off here because from_chars accepts no plus. A second sign stays in the
    // body and fails the check below.
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    // Must come before from_chars, which would also read "inf" and "nan".
    if (!isPlainDecimal(body))
        throw typeMismatch();

    double value = 0.0;
    const auto [end, error] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        if (hasNonZeroIntegerDigit(body))
            throw overflow();
        // Too small for a double, such as a point, 400 zeros and a 1: it counts as zero, not as an
        // error.
        value = 0.0;
    } else if (error != std::errc() || end != body.data() + body.size()) {
        throw typeMismatch();
    }
    return negative ? -value : value;
}

std::int16_t NumberToInt16(double number) {
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(number);
    // Written as a negation so that a NaN, which fails both comparisons, is refused too.
    if (!(rounded >= INT16_MIN && rounded <= INT16_MAX))
        throw overflow();
    return static_cast<std::int16_t>(rounded);
}

std::int16_t TextToInt16(std::string_view text) {
    return NumberToInt16(TextToNumber(text));
}

std::string NumberToText(double number) {
    // Negative zero equals 0.0 and is caught here, so "-0" is not written.
    if (number == 0.0 || !std::isfinite(number))
        return "0";
    if (std::trunc(number) != number)
        return fractionToText(number);
    // The largest double has 309 digits, so 400 characters also leave room for the sign.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                      std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

std::string NumberToText(std::int32_t number) {
    return std::to_string(number);
}

std::int16_t add16(std::int16_t a, std::int16_t b) {
    return checkedInt16(static_cast<std::int32_t>(a) + b);
}

std::int16_t subtract16(std::int16_t a, std::int16_t b) {
    return checkedInt16(static_cast<std::int32_t>(a) - b);
}

std::int16_t multiply16(std::int16_t a, std::int16_t b) {
    return checkedInt16(static_cast<std::int32_t>(a) * b);
}

} // namespace velmora
