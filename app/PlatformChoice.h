// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Which Qt platform the program asks for before it opens a window, and why.
struct PlatformChoice {
    std::string platform; // empty: leave the choice to Qt
    std::string reason;   // one line for stderr when a platform is chosen
};

// Decides from the environment variables QT_QPA_PLATFORM, WAYLAND_DISPLAY and DISPLAY
// (nullptr when unset). Under Wayland a window cannot place itself on the screen, so when the
// session also offers X11 the program asks for it, unless the player chose a platform.
PlatformChoice choosePlatform(const char* qpaPlatform, const char* waylandDisplay,
                              const char* display);
