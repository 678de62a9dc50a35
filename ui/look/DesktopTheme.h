// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every colour, font, frame and key of the windows is the program's own, so a desktop
// theme (Qt's gtk3 or qt6ct platform theme, a style named in QT_STYLE_OVERRIDE) must not
// reach them. Call before the application object exists. The desktop's scale (Xft.dpi,
// QT_SCALE_FACTOR) comes from the X server and Qt's scaling, not from a theme, and counts.
void ignoreDesktopTheme();
