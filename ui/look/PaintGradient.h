// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class DialogWindow;

// One band of the gradient: the rectangle from (left, top) to (right, bottom), right and
// bottom excluded, in layout units, painted in the colour (0, 0, blue).
struct GradientBand {
    int left;
    int top;
    int right;
    int bottom;
    int blue;
};

// Paints the dialog's persistent surface from pure blue at the top to black at the bottom.
void PaintGradient(DialogWindow& dialog);

// The bands for a client area of the given size in layout units, top to bottom; a later
// band paints over the row it shares with the one before. Sizes outside 1 to 32765 (height)
// or 32767 (width) paint nothing.
void paintGradientBands(double clientWidth, double clientHeight,
                        const std::function<void(const GradientBand&)>& paintBand);
