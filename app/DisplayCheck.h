// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Whether Qt will open an X display, from QT_QPA_PLATFORM (as the platform choice left it)
// and WAYLAND_DISPLAY, nullptr when unset: X11 when asked for, or when nothing else is there.
bool usesX11(const char* qpaPlatform, const char* waylandDisplay);

// The one line to stop with when the X display named by DISPLAY (nullptr when unset)
// cannot be opened, naming it; nothing when it opens. Qt itself would abort with advice
// to reinstall the program.
std::optional<std::string> x11DisplayFailure(const char* display);
