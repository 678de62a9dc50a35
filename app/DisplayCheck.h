// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>

// Whether Qt will open an X display, from QT_QPA_PLATFORM (as the platform choice left it)
// and WAYLAND_DISPLAY, nullptr when unset: X11 when asked for, or when nothing else is there.
bool usesX11(const char* qpaPlatform, const char* waylandDisplay);

// How long an X server may take to answer a connection before the program gives up on it.
inline constexpr std::chrono::milliseconds kDisplayAnswerDeadline{5000};

// The one line to stop with when the X display named by DISPLAY (nullptr when unset)
// cannot be opened or has not the screen it names; nothing when it opens. Qt itself would
// abort with advice to reinstall the program, or crash on a screen number the server lacks.
// A server that accepts the connection but does not answer within the deadline ends the
// program from here with its line and status 1: nothing else could interrupt the wait.
std::optional<std::string>
x11DisplayFailure(const char* display, std::chrono::milliseconds deadline = kDisplayAnswerDeadline);
