/*
 * Converts between layout units, 1440 to the inch, and pixels at the primary screen's logical DPI.
 * The scale is read again for each conversion, and the points, sizes and rectangles all round
 * through LayoutUnitsToPixels.
 */
#include "LayoutUnits.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
constexpr double kUnitsPerInch = 1440.0;
constexpr double kFallbackDpi = 96.0;
} // namespace

double PixelsPerLayoutUnit() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInch() : kFallbackDpi;
    return dpi / kUnitsPerInch;
}

int LayoutUnitsToPixels(int units) {
    return static_cast<int>(std::lround(units * PixelsPerLayoutUnit()));
}

double PixelsToLayoutUnits(int pixels) {
    return pixels / PixelsPerLayoutUnit();
}

QPoint LayoutPoint(int left, int top) {
    return {LayoutUnitsToPixels(left), LayoutUnitsToPixels(top)};
}

QSize LayoutSize(int width, int height) {
    return {LayoutUnitsToPixels(width), LayoutUnitsToPixels(height)};
}

// Rounds the two corners and subtracts them, so controls that share an edge in units share it in
// pixels too.
QRect LayoutRect(int left, int top, int width, int height) {
    const QPoint topLeft = LayoutPoint(left, top);
    const QPoint bottomRight = LayoutPoint(left + width, top + height);
    return {topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y())};
}
