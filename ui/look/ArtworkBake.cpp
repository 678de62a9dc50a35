// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures once at build time and writes them as a C++ source of 32-bit
// pixels: the emblem at its size on a 96 DPI screen, since uniting its paths takes longer than
// building all the rest of the main window, and the trade picture and the icon, whose
// antialiased and dithered drawing would otherwise be done again at every start.
//   velmora-artwork-bake EMBLEM_WIDTH EMBLEM_HEIGHT OUTPUT.cpp

#include "ArtworkDrawing.h"
#include "EmblemDrawing.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

namespace {

bool writePicture(FILE* out, const char* name, const QImage& picture) {
    if (picture.isNull() || picture.depth() != 32)
        return false;
    const int width = picture.width();
    const int height = picture.height();
    std::fprintf(out, "\nconst unsigned int %sPixels[] = {\n", name);
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x)
            std::fprintf(out, "0x%x,%s", row[x], x % 12 == 11 ? "\n" : "");
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\nconst BakedPicture %s = {%d, %d, QImage::Format(%d), %sPixels};\n", name,
                 width, height, int(picture.format()), name);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s EMBLEM_WIDTH EMBLEM_HEIGHT OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const QSize emblemSize(std::atoi(argv[1]), std::atoi(argv[2]));
    // The chart's sixteen colours as plain pixels: a pixmap made from either holds the same.
    const struct {
        const char* name;
        QImage picture;
    } pictures[] = {
        {"kBakedEmblem", drawEmblem(emblemSize)},
        {"kBakedTradePicture", drawTradePicture()},
        {"kBakedChart32", drawChart(32).convertToFormat(QImage::Format_RGB32)},
        {"kBakedChart16", drawChart(16).convertToFormat(QImage::Format_RGB32)},
    };
    FILE* out = std::fopen(argv[3], "w");
    if (!out)
        return 1;
    std::fprintf(out, "// Written by velmora-artwork-bake from ArtworkDrawing.cpp and "
                      "EmblemDrawing.cpp.\n"
                      "#include \"ArtworkPixels.h\"\n");
    bool written = true;
    for (const auto& [name, picture] : pictures)
        written = written && writePicture(out, name, picture);
    if (std::fclose(out) == 0 && written)
        return 0;
    // Nothing half written for the next build to take as done.
    std::remove(argv[3]);
    return 1;
}
