// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"

#include <QColor>

class QPainter;
class QRect;

// The drawing of the classic controls, pixel by pixel, in their fixed 3-D colours; the
// style decides which control gets which.
namespace ClassicPainting {

// The design's greys, from the one table of its colours.
inline const QColor& kShadow = DesignColor::kGrey;
inline const QColor& kLight = DesignColor::kLightGrey;
inline const QColor& kFace = DesignColor::kSilver;
inline const QColor kDarkShadow{0x00, 0x00, 0x00};
inline const QColor kHighlight{0xFF, 0xFF, 0xFF};
inline const QColor kNavy{0x00, 0x00, 0x80};

// Two lines inside rect: grey and black above and left, white and light grey below and right.
void sunkenEdge(QPainter* painter, const QRect& rect);
// Two lines inside rect: light grey and white above and left, black and grey below and right.
void raisedEdge(QPainter* painter, const QRect& rect);
// The round, sunken option button of 12 x 12 pixels, centred in rect, with a black dot when
// on; switched off, its interior is the face colour and the dot grey.
void optionButton(QPainter* painter, const QRect& rect, bool on, bool enabled);
// A raised face with a black arrow, or a flat pressed one with the arrow a pixel down and
// right; a switched-off arrow is embossed.
enum class Arrow { Up, Down, Left, Right };
void arrowButton(QPainter* painter, const QRect& rect, Arrow arrow, bool pressed, bool enabled);
// The scroll bar's track: white and the face colour in a checkerboard.
void dottedTrack(QPainter* painter, const QRect& rect);

} // namespace ClassicPainting
