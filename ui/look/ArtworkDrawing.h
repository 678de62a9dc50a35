// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QImage;

// The pictures of fixed size, drawn in code. Need no application object, so the build can
// draw them too.

// 100 x 86 opaque pixels: two computers either side of a globe, an arrow from right to left.
QImage drawTradePicture();
// The icon's line chart, SIZE pixels square: at 16 and 32 as designed, in the sixteen colours
// of the classic palette; larger, the same chart drawn at that size in full colour.
QImage drawChart(int size);
