// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The emblem as drawn by drawEmblem() at build time, row by row, premultiplied ARGB.
extern const int kEmblemWidth;
extern const int kEmblemHeight;
extern const unsigned int kEmblemPixels[];
