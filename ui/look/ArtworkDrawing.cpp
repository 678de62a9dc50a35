// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtworkDrawing.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace {

// Only the horizontal position varies. The parts share the centre line left + 14: the screen spans
// 3 to 25, the stand 10 to 18 and the base 2 to 26. With left at 2 and 70 the centres are 16 and
// 84, symmetrical in a picture 100 wide.
void drawComputer(QPainter& painter, int left) {
    painter.setPen(QColor(0x40, 0x40, 0x40));
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(left, 14, 28, 22);
    painter.setBrush(QColor(0x00, 0x80, 0x80));
    painter.drawRect(left + 3, 17, 22, 15);
    painter.setBrush(QColor(0xC0, 0xC0, 0xC0));
    painter.drawRect(left + 10, 36, 8, 4);
    painter.drawRect(left + 2, 40, 24, 7);
}

} // namespace

QImage drawTradePicture() {
    QImage picture(100, 86, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before drawing.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    drawComputer(painter, 2);
    drawComputer(painter, 70);

    painter.setPen(QColor(0x00, 0x00, 0x80));
    painter.setBrush(QColor(0x30, 0x60, 0xFF));
    painter.drawEllipse(QPointF(50, 32), 17, 17);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(0xC0, 0xE0, 0xFF));
    // A meridian and the equator: the narrow ellipse shares the globe's centre and height, and the
    // line spans its diameter from 50 - 17 to 50 + 17.
    painter.drawEllipse(QPointF(50, 32), 7, 17);
    painter.drawLine(QPointF(33, 32), QPointF(67, 32));

    painter.setPen(QPen(Qt::red, 3));
    painter.drawLine(QPointF(84, 52), QPointF(84, 68));
    painter.drawLine(QPointF(84, 68), QPointF(22, 68));
    painter.drawLine(QPointF(16, 68), QPointF(16, 54));
    // Without a pen the head keeps its exact outline, with its tip at (16, 50).
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::red);
    const QPointF head[] = {{10, 60}, {16, 50}, {22, 60}};
    painter.drawPolygon(head, 3);
    // The shaft is centred on x = 16, as wide as the pen, and ends at 69.5, the lower edge of the
    // line at 68.
    painter.drawRect(QRectF(14.5, 60, 3, 9.5));
    return picture;
}

QImage drawChart(int size) {
    // The design's two sizes keep its few colours, pixel for pixel; a larger one is the same
    // chart drawn at its size, its lines as much thicker and the series smoothed.
    const bool designed = size <= 32;
    const int thin = designed ? 1 : std::max(1, qRound(size / 32.0));
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    const double step = size / 4.0;
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), thin, Qt::DotLine, Qt::FlatCap));
    for (int i = 1; i < 4; ++i) {
        painter.drawLine(QPointF(i * step, 0), QPointF(i * step, size));
        painter.drawLine(QPointF(0, i * step), QPointF(size, i * step));
    }
    // The series are laid out on a 32-unit grid with y pointing down, so the red one rises from 26
    // to 5. At size 16 the point {23, 9} lands on {11.5, 4.5}.
    const double unit = size / 32.0;
    const QPointF red[] = {{2, 26}, {9, 18}, {16, 21}, {23, 9}, {30, 5}};
    const QPointF blue[] = {{2, 20}, {9, 24}, {16, 12}, {23, 16}, {30, 22}};
    painter.setRenderHint(QPainter::Antialiasing, !designed);
    for (const auto& [series, color] :
         {std::pair{red, QColor(Qt::red)}, {blue, QColor(Qt::blue)}}) {
        if (designed) {
            painter.setPen(QPen(color, size >= 32 ? 2 : 1));
            for (int i = 0; i + 1 < 5; ++i)
                painter.drawLine(series[i] * unit, series[i + 1] * unit);
            continue;
        }
        painter.setPen(QPen(color, size / 16.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPointF points[5];
        for (int i = 0; i < 5; ++i)
            points[i] = series[i] * unit;
        painter.drawPolyline(points, 5);
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (designed) {
        painter.setPen(Qt::black);
        // An outline one pixel wide reaches one pixel beyond the given width, hence size - 1 to
        // stay inside the image.
        painter.drawRect(0, 0, size - 1, size - 1);
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawRect(0, 0, size, thin);
        painter.drawRect(0, size - thin, size, thin);
        painter.drawRect(0, 0, thin, size);
        painter.drawRect(size - thin, 0, thin, size);
    }
    // The painter must let go of the image before it is converted or returned.
    painter.end();
    if (!designed)
        return image;

    // The sixteen colours of the classic palette.
    QList<QRgb> palette;
    // The literals have no alpha; qRgb makes the entries opaque.
    for (QRgb rgb :
         {0x000000u, 0x800000u, 0x008000u, 0x808000u, 0x000080u, 0x800080u, 0x008080u, 0xC0C0C0u,
          0x808080u, 0xFF0000u, 0x00FF00u, 0xFFFF00u, 0x0000FFu, 0xFF00FFu, 0x00FFFFu, 0xFFFFFFu})
        palette.append(qRgb(qRed(rgb), qGreen(rgb), qBlue(rgb)));
    // The result is an indexed image, which the baking program turns into RGB32 because its writer
    // accepts only 32-bit pixels.
    return image.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
}
