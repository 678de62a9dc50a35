// SPDX-License-Identifier: GPL-3.0-or-later
#include "EmblemDrawing.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

// A gecko climbing from the top-left corner, so that the head shows in the smallest box
// that crops the emblem, and a crescent moon beside it; drawn in a 1000 x 1000 drawing
// square scaled to the picture.
QImage drawEmblem(QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the transparent ground has to be filled in
    // first.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / 1000.0, size.height() / 1000.0);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xB2, 0x00, 0x44));

    // Gives the outline of the thickened line as a closed shape, so that it can be united with the
    // body and filled although no pen is set.
    const auto stroked = [](const QPainterPath& line, double width) {
        QPainterPathStroker stroker;
        stroker.setWidth(width);
        stroker.setCapStyle(Qt::RoundCap);
        stroker.setJoinStyle(Qt::RoundJoin);
        return stroker.createStroke(line);
    };
    QPainterPath gecko;
    gecko.addEllipse(QPointF(170, 170), 105, 90);
    QPainterPath body;
    body.addEllipse(QPointF(0, 0), 240, 95);
    // Points are turned first and moved second, so the ellipse keeps its centre at (430, 430)
    // while its long axis follows the diagonal: its tip (240, 0) lands near (600, 600), past the
    // tail's start at (560, 560).
    gecko = gecko.united(QTransform().translate(430, 430).rotate(45).map(body));
    QPainterPath neck(QPointF(170, 170));
    neck.lineTo(330, 330);
    gecko = gecko.united(stroked(neck, 110));
    QPainterPath tail(QPointF(560, 560));
    tail.cubicTo(720, 720, 960, 700, 930, 880);
    tail.cubicTo(910, 980, 800, 960, 820, 890);
    gecko = gecko.united(stroked(tail, 70));
    const QLineF legs[] = {
        {300, 330, 190, 470}, {330, 300, 470, 190}, {520, 560, 420, 700}, {560, 520, 700, 420}};
    for (const QLineF& leg : legs) {
        QPainterPath line(leg.p1());
        line.lineTo(leg.p2());
        gecko = gecko.united(stroked(line, 55));
        QPainterPath toe;
        toe.addEllipse(leg.p2(), 42, 42);
        gecko = gecko.united(toe);
    }
    painter.drawPath(gecko.simplified());

    QPainterPath moon;
    moon.addEllipse(QPointF(800, 230), 140, 140);
    QPainterPath shadow;
    shadow.addEllipse(QPointF(860, 190), 120, 120);
    // The centres lie about 72 apart, so the crescent is 140 + 72 - 120 = 92 thick at the lower
    // left and open at the upper right.
    painter.drawPath(moon.subtracted(shadow));
    painter.end();
    return picture;
}
