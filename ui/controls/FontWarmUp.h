// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Loads the font engines that a shown window's visible controls draw with, and the advances
// of their captions, so that its first paint finds them ready. Called right after show(),
// the work fills the time the window manager takes to map the window, which the program
// would otherwise spend waiting for the exposure.
void warmUpFonts(const QWidget& window);
