// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// UTF-8 text as it may be written to a terminal: control characters (C0, DEL, C1), bidi
// controls and bytes that are no UTF-8 become \xNN or \uNNNN escapes, so that an argument or
// a variable echoed in a message can neither drive the terminal nor reorder the line.
std::string terminalSafe(std::string_view text);
