// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicStyle.h"
#include "CommandLine.h"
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

    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName(VELMORA_APP_ID);
    QApplication::setStyle(new ClassicStyle);
    frmMain window;
    window.show();
    return application.exec();
}
