// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

// Conversions between display texts and numbers. Every failure is a RuntimeError:
// 13 for a text that is not a number, 6 for a value outside the 16-bit range.

double TextToNumber(std::string_view text);
std::int16_t TextToInt16(std::string_view text);
std::int16_t NumberToInt16(double number);

std::string NumberToText(double number);
std::string NumberToText(std::int32_t number);
inline std::string NumberToText(std::int16_t number) {
    return NumberToText(static_cast<std::int32_t>(number));
}

std::int16_t add16(std::int16_t a, std::int16_t b);
std::int16_t subtract16(std::int16_t a, std::int16_t b);
std::int16_t multiply16(std::int16_t a, std::int16_t b);

} // namespace velmora
