// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicStyle.h"
#include "CommandLine.h"
#include "DesktopTheme.h"
#include "DisplayCheck.h"
#include "FontConfigLoad.h"
#include "FontWarmUp.h"
#include "PlatformChoice.h"
#include "frmMain.h"

#include <QApplication>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = answerCommandLine(argc, argv))
        return *status;

    const PlatformChoice platform = choosePlatform(
        std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    if (!platform.platform.empty()) {
        qputenv("QT_QPA_PLATFORM", platform.platform.c_str());
        std::fprintf(stderr, "%s\n", platform.reason.c_str());
    }
    if (usesX11(std::getenv("QT_QPA_PLATFORM"), std::getenv("WAYLAND_DISPLAY")))
        if (const std::optional<std::string> failure = x11DisplayFailure(std::getenv("DISPLAY"))) {
            std::fprintf(stderr, "%s\n", failure->c_str());
            return 1;
        }

    ignoreDesktopTheme();
    FontConfigLoad fontConfig;
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
    QApplication::setStyle(new ClassicStyle);
    fontConfig.wait();
    frmMain window;
    window.show();
    warmUpFonts(window);
    return application.exec();
}
