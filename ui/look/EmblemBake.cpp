// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the emblem once at build time, at its size on a 96 DPI screen, and writes it as a
// C++ source of premultiplied ARGB pixels: uniting its paths takes longer than building
// all the rest of the main window.
//   velmora-emblem-bake WIDTH HEIGHT OUTPUT.cpp

#include "EmblemDrawing.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT OUTPUT.cpp\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const QImage emblem = drawEmblem(QSize(width, height));
    FILE* out = std::fopen(argv[3], "w");
    if (!out || emblem.isNull())
        return 1;
    std::fprintf(out, "// Written by velmora-emblem-bake from EmblemDrawing.cpp.\n"
                      "#include \"EmblemPixels.h\"\n\n");
    std::fprintf(out, "const int kEmblemWidth = %d;\nconst int kEmblemHeight = %d;\n", width,
                 height);
    std::fprintf(out, "const unsigned int kEmblemPixels[] = {\n");
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(emblem.constScanLine(y));
        for (int x = 0; x < width; ++x)
            std::fprintf(out, "0x%x,%s", row[x], x % 12 == 11 ? "\n" : "");
        std::fprintf(out, "\n");
    }
    std::fprintf(out, "};\n");
    return std::fclose(out) == 0 ? 0 : 1;
}
