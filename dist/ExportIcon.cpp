// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon for the desktop's icon theme, one PNG file per size. The sizes the
// main window carries are its very pictures, so that the desktop shows what the window shows;
// the larger ones, for launchers and software centres, are the same line chart drawn at each
// size, never a smaller picture scaled up. Usage: velmora-export-icon SIZE FILE...
#include "Artwork.h"
#include "ArtworkDrawing.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

namespace {

QImage drawIcon(const QIcon& windowIcon, int side) {
    const QSize size(side, side);
    if (windowIcon.availableSizes().contains(size)) {
        // The few colours of the window's drawing, kept exact in a palette file.
        return windowIcon.pixmap(size, 1.0).toImage().convertToFormat(
            QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    }
    if (side < 48)
        return {};
    return drawChart(side);
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 2 != 0) {
        std::fputs("usage: velmora-export-icon SIZE FILE [SIZE FILE]...\n", stderr);
        return 2;
    }
    const QIcon windowIcon = programIcon();
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const int side = arguments[i].toInt();
        const QString& file = arguments[i + 1];
        const QImage image = drawIcon(windowIcon, side);
        if (image.isNull()) {
            std::fprintf(stderr, "velmora-export-icon: no picture is drawn at %dx%d\n", side, side);
            return 1;
        }
        if (image.size() != QSize(side, side) || !image.save(file, "PNG")) {
            std::fprintf(stderr, "velmora-export-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
