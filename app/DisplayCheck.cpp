// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include <cstring>
#include <xcb/xcb.h>

bool usesX11(const char* qpaPlatform, const char* waylandDisplay) {
    if (qpaPlatform && *qpaPlatform)
        return std::strncmp(qpaPlatform, "xcb", 3) == 0 &&
               (qpaPlatform[3] == '\0' || qpaPlatform[3] == ':');
    return !(waylandDisplay && *waylandDisplay);
}

std::optional<std::string> x11DisplayFailure(const char* display) {
    if (!display || !*display)
        return "velmora: no X display to open: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    if (failed)
        return std::string("velmora: cannot open the X display \"") + display + '"';
    return std::nullopt;
}
