// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlatformChoice.h"

namespace {

// Qt itself treats an empty variable as unset.
bool isSet(const char* value) {
    return value && *value;
}

} // namespace

PlatformChoice choosePlatform(const char* qpaPlatform, const char* waylandDisplay,
                              const char* display) {
    if (isSet(qpaPlatform) || !isSet(waylandDisplay) || !isSet(display))
        return {};
    return {"xcb", "velmora: using X11 (XWayland) rather than Wayland, where the game's windows "
                   "cannot keep their fixed places; set QT_QPA_PLATFORM=wayland to use Wayland "
                   "anyway"};
}
