// SPDX-License-Identifier: GPL-3.0-or-later
#include "LayoutUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
constexpr double kUnitsPerInch = 1440.0;
constexpr double kFallbackDpi = 96.0;
} // namespace

double pixelsPerLayoutUnit() {
    // Without a primary screen the fallback gives 96 / 1440, one pixel to 15 units.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : kFallbackDpi;
    return dpi / kUnitsPerInch;
}

int layoutUnitsToPixels(int units) {
    // Rounds to the nearest pixel: at 96 DPI, 22 units give 1 and 23 give 2.
    return static_cast<int>(std::lround(units * pixelsPerLayoutUnit()));
}

double pixelsToLayoutUnits(int pixels) {
    return pixels / pixelsPerLayoutUnit();
}

QPoint layoutPoint(int left, int top) {
    return {layoutUnitsToPixels(left), layoutUnitsToPixels(top)};
}

QSize layoutSize(int width, int height) {
    return {layoutUnitsToPixels(width), layoutUnitsToPixels(height)};
}

// The size comes from the rounded edges: at 96 DPI, left 10 and width 25 give edges 1 and 2, so 1
// pixel, where layoutSize gives 2.
QRect layoutRect(int left, int top, int width, int height) {
    const QPoint topLeft = layoutPoint(left, top);
    const QPoint bottomRight = layoutPoint(left + width, top + height);
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}
