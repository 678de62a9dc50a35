// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminalText.h"

#include <cstdint>
#include <cstdio>

namespace {

// Bidi marks, embeddings, overrides and isolates: they reorder what a terminal shows.
bool isBidiControl(std::uint32_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// The length of the well-formed UTF-8 sequence at the start of text and its code point, or 0.
std::size_t decode(std::string_view text, std::uint32_t& codePoint) {
    // The cast matters where char is signed: 0xC3 would otherwise compare as a negative number.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    // The lead byte gives the length and the first bits of the code point. minimum is the smallest
    // code point that needs that length, for the overlong test at the end. 0xC0, 0xC1 and those
    // above 0xF4 start no valid sequence.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2, minimum = 0x80, codePoint = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, minimum = 0x800, codePoint = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, minimum = 0x10000, codePoint = lead & 0x07;
    // Also catches a stray continuation byte and a sequence cut off by the end of the text.
    if (length == 0 || text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: C2 9B gives 0x02, then 0x02 << 6 | 0x1B = 0x9B.
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // E0 80 AF decodes to 0x2F, below the minimum of 0x800, and is refused as an overlong form.
    return codePoint < minimum || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

} // namespace

std::string terminalSafe(std::string_view text) {
    std::string safe;
    safe.reserve(text.size());
    char escape[16];
    // Every pass removes at least one byte, so the loop ends on any input.
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        std::size_t length = 1;
        if (lead < 0x20 || lead == 0x7F) {
            std::snprintf(escape, sizeof escape, "\\x%02X", lead);
            safe += escape;
        } else if (lead < 0x80) {
            safe += text.front();
        } else {
            std::uint32_t codePoint = 0;
            length = decode(text, codePoint);
            if (length == 0) {
                // Only the lead byte is escaped and decoding resumes at the next, so a bad byte
                // does not swallow the good character after it: C3 41 becomes \xC3A.
                length = 1;
                std::snprintf(escape, sizeof escape, "\\x%02X", lead);
                safe += escape;
            } else if (codePoint <= 0x9F || isBidiControl(codePoint)) {
                // Four digits are enough, as the highest code point that comes here is U+2069.
                std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(codePoint));
                safe += escape;
            } else {
                safe += text.substr(0, length);
            }
        }
        text.remove_prefix(length);
    }
    return safe;
}
