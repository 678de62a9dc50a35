// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopTheme.h"

#include <QGuiApplication>
#include <QtGlobal>

void ignoreDesktopTheme() {
    // Not desktop-aware, Qt asks only its generic theme: no GNOME or KDE theme by the
    // desktop's name. The variable would still load a theme plugin by name, and a theme
    // brings its own palette, fonts and key bindings (gtk3 lets Enter press a focused
    // option button instead of the dialog's default button).
    QGuiApplication::setDesktopSettingsAware(false);
    qunsetenv("QT_QPA_PLATFORMTHEME");
    // The style is set once the application exists; no other is built before it.
    qunsetenv("QT_STYLE_OVERRIDE");
}
