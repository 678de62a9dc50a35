// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The forms place everything in layout units of 1/1440 inch. All conversion to
// logical pixels goes through here, from the screen's logical DPI (96 gives 15 units a
// pixel); Qt scales logical pixels on dense screens by itself.

double pixelsPerLayoutUnit();
int layoutUnitsToPixels(int units);
double pixelsToLayoutUnits(int pixels);

QPoint layoutPoint(int left, int top);
QSize layoutSize(int width, int height);
// Each edge is converted on its own, so that neighbouring controls stay flush.
QRect layoutRect(int left, int top, int width, int height);
