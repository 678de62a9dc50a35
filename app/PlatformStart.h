// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

// Holds Qt's messages while the application object connects to its platform, so that a
// start that cannot show a window says one line: a fatal error of the platform plugin ends
// the program with that line and status 1 instead of Qt's abort and its five lines.
class PlatformStart {
public:
    // platform: the QT_QPA_PLATFORM Qt will read, or empty for its default.
    explicit PlatformStart(std::string platform);
    ~PlatformStart();
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

    // Once the application object is built: the line to stop with when the platform gave it
    // no screen; otherwise nothing, and Qt's messages held so far are written as Qt would.
    std::optional<std::string> finish();
};
