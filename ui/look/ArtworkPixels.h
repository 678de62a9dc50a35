// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// A picture the build drew, row by row, in a QImage format of 32 bits a pixel.
struct BakedPicture {
    int width;
    int height;
    QImage::Format format;
    const unsigned int* pixels;
};

// drawEmblem() at the emblem's size on a 96 DPI screen, premultiplied ARGB.
extern const BakedPicture kBakedEmblem;
// drawTradePicture().
extern const BakedPicture kBakedTradePicture;
// drawChart() at 32 and at 16 pixels, its palette colours spelt out.
extern const BakedPicture kBakedChart32;
extern const BakedPicture kBakedChart16;
