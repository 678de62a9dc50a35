// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A rectangle shape: an outline, optionally over an opaque fill with a cross-hatch.
class RectangleShape : public QWidget {
public:
    struct Look {
        QColor outline;
        QColor fill;  // invalid: transparent
        QColor hatch; // invalid: no hatch
    };
    RectangleShape(QWidget* parent, const Look& look);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look look_;
};

// A straight line between two points of the parent, given in layout units.
class LineShape : public QWidget {
public:
    LineShape(QWidget* parent, QPoint fromUnits, QPoint toUnits, const QColor& color, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor color_;
    int width_;
};
