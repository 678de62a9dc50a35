// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeControls.h"

#include "Accessibility.h"
#include "LayoutUnits.h"

#include <QPainter>
#include <algorithm>

RectangleShape::RectangleShape(QWidget* parent, const Look& look) : QWidget(parent), look_(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    makeDecoration(this);
}

void RectangleShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (look_.fill.isValid())
        painter.fillRect(rect(), look_.fill);
    if (look_.hatch.isValid()) {
        // Qt's raster engine hands a patterned fill of about a hundred pixel rows or more to
        // a pool of paint threads; bands of fewer rows keep it on this one, same pixels.
        constexpr int kBandRows = 32;
        const QBrush hatch(look_.hatch, Qt::CrossPattern);
        for (int top = 0; top < height(); top += kBandRows)
            painter.fillRect(QRect(0, top, width(), std::min(kBandRows, height() - top)), hatch);
    }
    painter.setPen(look_.outline);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

LineShape::LineShape(QWidget* parent, QPoint fromUnits, QPoint toUnits, const QColor& color,
                     int width)
    : QWidget(parent), color_(color), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    makeDecoration(this);
    const QPoint from = layoutPoint(fromUnits.x(), fromUnits.y());
    const QPoint to = layoutPoint(toUnits.x(), toUnits.y());
    const QRect bounds = QRect(from, to).normalized().adjusted(0, 0, width, width);
    setGeometry(bounds);
    from_ = from - bounds.topLeft();
    to_ = to - bounds.topLeft();
}

void LineShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(QRect(from_, to_).normalized().adjusted(0, 0, width_ - 1, width_ - 1), color_);
}
