// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintGradient.h"

#include "DialogWindow.h"
#include "LayoutUnits.h"
#include "NumericText.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// At height 32765 the last position is 32764 and its band ends at 32766; at 32766 the band would
// end at 32768, past the 16-bit limit of 32767.
constexpr double kLargestHeight = 32765; // the band position must stay a 16-bit number

// The surface shows, in each pixel row and column, the unit at that pixel's top-left
// corner, so the top row is the first band's pure blue.
int firstPixelAt(double units, double unitsPerPixel) {
    // At 1.25 pixels per unit, unit 1 starts at 1.25 and so first shows in pixel 2.
    return static_cast<int>(std::ceil(units / unitsPerPixel));
}

} // namespace

void paintGradientBands(double clientWidth, double clientHeight,
                        const std::function<void(const GradientBand&)>& paintBand) {
    // The tests are negated so that NaN, which fails every comparison, also returns before the
    // conversions.
    if (!(clientHeight >= 0.5 && clientHeight < kLargestHeight + 0.5) ||
        !(clientWidth > -32768.5 && clientWidth < 32767.5))
        return;
    const std::int16_t height = velmora::NumberToInt16(clientHeight);
    const std::int16_t width = velmora::NumberToInt16(clientWidth);
    // Each band moves down two units, hence 510 and not 255: height 100 gives -5.1 a band,
    // reaching about 0 after 50 steps.
    const float step = static_cast<float>(-510.0 / height);
    float level = 255.0f;
    for (int position = 0; position <= height; position += 2) {
        // The added float steps can drift slightly, so the level is clamped to a valid colour.
        const int blue = std::clamp<int>(velmora::NumberToInt16(level), 0, 255);
        paintBand({-1, position - 1, width, position + 2, blue});
        level += step;
    }
}

void PaintGradient(DialogWindow& dialog) {
    QImage& surface = dialog.surface();
    // An unchanged size keeps the surface and paints over it.
    if (surface.size() != dialog.size()) {
        surface = QImage(dialog.size(), QImage::Format_RGB32);
        surface.fill(dialog.palette().color(QPalette::Window));
    }
    const double unitsPerPixel = 1.0 / pixelsPerLayoutUnit();
    QPainter painter(&surface);
    paintGradientBands(pixelsToLayoutUnits(dialog.width()), pixelsToLayoutUnits(dialog.height()),
                       [&](const GradientBand& band) {
                           // QRect's second corner is inclusive, hence the - 1.
                           const QRect pixels(QPoint(firstPixelAt(band.left, unitsPerPixel),
                                                     firstPixelAt(band.top, unitsPerPixel)),
                                              QPoint(firstPixelAt(band.right, unitsPerPixel) - 1,
                                                     firstPixelAt(band.bottom, unitsPerPixel) - 1));
                           // At small scales a band may cover no pixel at all.
                           if (pixels.isValid())
                               painter.fillRect(pixels, QColor(0, 0, band.blue));
                       });
    painter.end();
    dialog.update();
}
