// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeControls.h"

#include "Accessibility.h"
#include "LayoutUnits.h"

#include <QPainter>

RectangleShape::RectangleShape(QWidget* parent, const Look& look) : QWidget(parent), look_(look) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    makeDecoration(this);
}

void RectangleShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inside = rect().adjusted(0, 0, -1, -1);
    if (look_.fill.isValid())
        painter.fillRect(rect(), look_.fill);
    if (look_.hatch.isValid())
        painter.fillRect(rect(), QBrush(look_.hatch, Qt::CrossPattern));
    painter.setPen(look_.outline);
    painter.drawRect(inside);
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
