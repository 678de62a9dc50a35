// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The player file's 8-bit code page is Windows-1252.

// Characters that the code page cannot hold, and malformed UTF-8, become "?".
std::string utf8ToCodePage(std::string_view utf8);

// The five bytes that the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// become the control characters of the same value.
std::string codePageToUtf8(std::string_view bytes);

} // namespace velmora
