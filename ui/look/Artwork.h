// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QIcon;
class QPixmap;

// The program's own pictures, drawn in code.

// Two filled crimson shapes, 2796 x 2806 layout units.
QPixmap emblemPicture();
// 100 x 86 pixels: two computers either side of a globe, an arrow from right to left.
QPixmap tradePicture();
// A small line chart in 16 colours, at 32 x 32 and 16 x 16.
QIcon programIcon();
