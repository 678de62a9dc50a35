// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicPainting.h"

#include <QPainter>
#include <QRect>

namespace ClassicPainting {

namespace {

// Both ends are painted: a QRect built from two points includes both corners, so x0 = 2 and x1 = 5
// fill four pixels. vLine() counts its rows the same way.
void hLine(QPainter* painter, int x0, int x1, int y, const QColor& color) {
    painter->fillRect(QRect(QPoint(x0, y), QPoint(x1, y)), color);
}

void vLine(QPainter* painter, int x, int y0, int y1, const QColor& color) {
    painter->fillRect(QRect(QPoint(x, y0), QPoint(x, y1)), color);
}

// One line above and left in topLeft, one below and right in bottomRight.
void edge(QPainter* painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
    // The topLeft lines stop a pixel short, leaving the top right and bottom left corners to
    // bottomRight. In a rect of 12 pixels from 0, the top line covers columns 0 to 10 and the
    // right line takes column 11.
    hLine(painter, r.left(), r.right() - 1, r.top(), topLeft);
    vLine(painter, r.left(), r.top(), r.bottom() - 1, topLeft);
    hLine(painter, r.left(), r.right(), r.bottom(), bottomRight);
    vLine(painter, r.right(), r.top(), r.bottom(), bottomRight);
}

// S grey, D black, H white, L light grey, W interior; the dot is drawn over it.
constexpr const char* kOptionButton[12] = {
    "....SSSS....", //
    "..SSDDDDSS..", //
    ".SDDWWWWDDH.", //
    ".SDWWWWWWLH.", //
    "SDWWWWWWWWLH", //
    "SDWWWWWWWWLH", //
    "SDWWWWWWWWLH", //
    "SDWWWWWWWWLH", //
    ".SDWWWWWWLH.", //
    ".HLLWWWWLLH.", //
    "..HHLLLLHH..", //
    "....HHHH....", //
};
constexpr const char* kDot[4] = {".XX.", "XXXX", "XXXX", ".XX."};

} // namespace

void sunkenEdge(QPainter* painter, const QRect& rect) {
    edge(painter, rect, kShadow, kHighlight);
    // The second ring lies a pixel further in, so the border takes two pixels on each side; the
    // interior is left for the caller to fill.
    edge(painter, rect.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
}

void raisedEdge(QPainter* painter, const QRect& rect) {
    edge(painter, rect, kLight, kDarkShadow);
    edge(painter, rect.adjusted(1, 1, -1, -1), kHighlight, kShadow);
}

void optionButton(QPainter* painter, const QRect& rect, bool on, bool enabled) {
    // The halves round down: a rect 15 wide puts the button 1 pixel in, with 2 left over on the
    // right.
    const int left = rect.left() + (rect.width() - 12) / 2;
    const int top = rect.top() + (rect.height() - 12) / 2;
    const QColor interior = enabled ? kHighlight : kFace;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            QColor color;
            switch (kOptionButton[y][x]) {
            case 'S':
                color = kShadow;
                break;
            case 'D':
                color = kDarkShadow;
                break;
            case 'H':
                color = kHighlight;
                break;
            case 'L':
                color = kLight;
                break;
            case 'W':
                color = interior;
                break;
            // A '.' paints nothing, so the background shows through around the round outline.
            default:
                continue;
            }
            painter->fillRect(left + x, top + y, 1, 1, color);
        }
    if (!on)
        return;
    const QColor dot = enabled ? kDarkShadow : kShadow;
    // An offset of 4 centres the dot, as 4 + 4 + 4 = 12.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if (kDot[y][x] == 'X')
                painter->fillRect(left + 4 + x, top + 4 + y, 1, 1, dot);
}

void arrowButton(QPainter* painter, const QRect& rect, Arrow arrow, bool pressed, bool enabled) {
    painter->fillRect(rect, kFace);
    // One colour on all four sides makes a flat outline, a single pixel wide.
    if (pressed)
        edge(painter, rect, kShadow, kShadow);
    else
        raisedEdge(painter, rect);
    // A triangle of four rows, 7, 5, 3 and 1 pixels long, pointing the arrow's way.
    const bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
    const bool backwards = arrow == Arrow::Up || arrow == Arrow::Left;
    const QPoint centre = rect.center() + (pressed ? QPoint(1, 1) : QPoint());
    const auto draw = [&](QPoint offset, const QColor& color) {
        for (int row = 0; row < 4; ++row) {
            // Row 0 is the long base and row 3 the tip. Forwards the rows lie at -2, -1, 0, 1 from
            // the centre, backwards at 1, 0, -1, -2, so opposite arrows fill the same four lines.
            const int along = backwards ? 1 - row : row - 2;
            const int half = 3 - row;
            const QPoint middle =
                centre + offset + (vertical ? QPoint(0, along) : QPoint(along, 0));
            if (vertical)
                hLine(painter, middle.x() - half, middle.x() + half, middle.y(), color);
            else
                vLine(painter, middle.x(), middle.y() - half, middle.y() + half, color);
        }
    };
    if (enabled) {
        draw({}, kDarkShadow);
    } else {
        // The white copy must come first, as the grey arrow has to cover it where the two overlap.
        draw({1, 1}, kHighlight);
        draw({}, kShadow);
    }
}

void dottedTrack(QPainter* painter, const QRect& rect) {
    painter->fillRect(rect, kFace);
    // Each row starts on the first x that makes x + y even: with left = 3, row 0 starts at 4 and
    // row 1 at 3. The pattern thus follows the painter's coordinates, not the rect's corner, and
    // stays in step when the rect moves.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left() + (y + rect.left()) % 2; x <= rect.right(); x += 2)
            painter->fillRect(x, y, 1, 1, kHighlight);
}

} // namespace ClassicPainting
