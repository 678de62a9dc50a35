// SPDX-License-Identifier: GPL-3.0-or-later
// Properties of the numeric text conversions on arbitrary texts.
#include "NumericText.h"
#include "RuntimeError.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>

namespace {

// Reads the input bytes as a number text and tests the result in stages. An error from the first
// TextToNumber must agree with looksLikeANumber and ends the run for that input; a number that was
// read goes on to a write and read-back, then to TextToInt16, whose overflow is judged in its own
// handler. A broken property aborts, which libFuzzer reports as a crash.
void require(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "property broken: %s\n", what);
        abort();
    }
}

// The accepted grammar, written independently of the parser.
bool looksLikeANumber(const std::string& text) {
    // Static, so the pattern is compiled once and not for each input. "5." and ".5" match, a lone
    // "." does not.
    static const std::regex grammar(R"(^[ \t]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)[ \t]*$)");
    return std::regex_match(text, grammar);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool grammatical = looksLikeANumber(text);

    double number = 0;
    try {
        number = velmora::TextToNumber(text);
    } catch (const velmora::RuntimeError& error) {
        require(error.number() == 6 || error.number() == 13, "TextToNumber raises only 6 or 13");
        // The equality works both ways: a 13 for a grammatical text fails here, and so does a 6
        // for an ungrammatical one.
        require((error.number() == 13) == !grammatical, "13 exactly for what is no number");
        return 0;
    }
    require(grammatical, "only numbers are read");
    require(std::isfinite(number), "a number read is finite");

    const std::string written = velmora::NumberToText(number);
    const double readBack = velmora::TextToNumber(written);
    // Whole numbers are written with all their digits, fractions with 15 significant ones, an
    // error of at most 5 parts in 10^15, so fractions get a tolerance.
    if (std::trunc(number) == number)
        require(readBack == number, "a whole number reads back exactly");
    else
        require(std::fabs(readBack - number) <= std::fabs(number) * 1e-14,
                "a fraction reads back to 15 digits");
    require(written != "-0", "no negative zero");

    try {
        const std::int16_t rounded = velmora::TextToInt16(text);
        const double distance = std::fabs(rounded - number);
        require(distance <= 0.5, "rounds to the nearest whole number");
        if (distance == 0.5)
            require(rounded % 2 == 0, "a tie goes to the even number");
        require(velmora::NumberToText(rounded) ==
                    velmora::NumberToText(static_cast<double>(rounded)),
                "both writers agree on whole numbers");
    } catch (const velmora::RuntimeError& error) {
        require(error.number() == 6, "a number out of range is an overflow");
        // Compares the rounded value, as the conversion does: 32767.4 must fit, while 32767.5
        // rounds to 32768 and may overflow.
        require(std::nearbyint(number) < -32768 || std::nearbyint(number) > 32767,
                "overflow only outside the 16-bit range");
    }
    return 0;
}
