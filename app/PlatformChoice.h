// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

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

// The one line to stop with, before Qt would abort, when no platform the game can use is
// there: a Wayland session without X, or a QT_QPA_PLATFORM (as the choice left it) naming
// no plugin among those installed (their keys, in lower case).
std::optional<std::string> platformFailure(const char* qpaPlatform, const char* waylandDisplay,
                                           const char* display,
                                           const std::vector<std::string>& installed);

// The keys of Qt's installed platform plugins, in lower case, read from the plugins' data
// without loading them, where Qt looks for them.
std::vector<std::string> installedPlatforms();
