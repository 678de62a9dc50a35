// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicStyle.h"
#include "CommandLine.h"
#include "DesktopTheme.h"
#include "DisplayCheck.h"
#include "FontConfigLoad.h"
#include "FontWarmUp.h"
#include "PlatformChoice.h"
#include "PlatformStart.h"
#include "ResourceLimits.h"
#include "frmMain.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

int stopWith(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
}

} // namespace

// The checks run before QApplication is built, because Qt itself would abort where they can still
// stop with one line and status 1.
int main(int argc, char* argv[]) {
    endOnOutOfMemory();
    // Tests whether there is a status, not its value: --help gives 0 and must still stop here.
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    const PlatformChoice platform = choosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (!platform.platform.empty()) {
        // Goes through the environment because QApplication reads the platform from there.
        qputenv("QT_QPA_PLATFORM", platform.platform.c_str());
        std::fprintf(stderr, "%s\n", platform.reason.c_str());
    }
    // Read after the choice above, so that it sees "xcb" when that was just set.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    // Only a platform the player named needs looking for.
    const std::vector<std::string> installed =
        chosen && *chosen ? installedPlatforms() : std::vector<std::string>{};
    if (const auto failure = platformFailure(chosen, std::getenv("WAYLAND_DISPLAY"),
                                             std::getenv("DISPLAY"), installed))
        return stopWith(*failure);
    if (usesX11(chosen, std::getenv("WAYLAND_DISPLAY")))
        if (const auto failure = x11DisplayFailure(std::getenv("DISPLAY")))
            return stopWith(*failure);

    // Qt would make the folder named, wherever it is; without the variable it makes its own
    // in the temporary folder, and says so.
    struct stat runtime {};
    if (const char* runtimeDir = std::getenv("XDG_RUNTIME_DIR");
        runtimeDir && (stat(runtimeDir, &runtime) != 0 || !S_ISDIR(runtime.st_mode)))
        unsetenv("XDG_RUNTIME_DIR");

    // Asked before the font thread and the application open descriptors of their own. The
    // connection of the X11 check is closed again by now.
    if (const auto failure = startFailure())
        return stopWith(*failure);

    ignoreDesktopTheme();
    // The destructor joins the thread, so each early return below waits for it too.
    FontConfigLoad fontConfig;
    // Must exist before QApplication, whose constructor connects to the platform and may fail
    // there.
    PlatformStart platformStart(chosen ? chosen : "");
    QApplication application(argc, argv);
    // Puts Qt's message handler back before reserveDrawingThread() swaps in one of its own and
    // restores what it found.
    if (const auto failure = platformStart.finish())
        return stopWith(*failure);
    if (const auto failure = reserveDrawingThread())
        return stopWith(*failure);
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
    // QApplication takes ownership of the style.
    QApplication::setStyle(new ClassicStyle);
    // The window is the first to need fonts, so fontconfig must be ready here.
    fontConfig.wait();
    frmMain window;
    window.show();
    warmUpFonts(window);
    return application.exec();
}
