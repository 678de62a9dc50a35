// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon, as the main window carries it, to one PNG file per size, so that
// the desktop shows the very pictures the window draws. Usage: velmora-export-icon SIZE FILE...
#include "Artwork.h"

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty() || arguments.size() % 2 != 0) {
        std::fputs("usage: velmora-export-icon SIZE FILE [SIZE FILE]...\n", stderr);
        return 2;
    }
    const QIcon icon = programIcon();
    for (qsizetype i = 0; i < arguments.size(); i += 2) {
        const int side = arguments[i].toInt();
        const QSize size(side, side);
        const QString& file = arguments[i + 1];
        // Only a size that is drawn as such: a scaled picture would not be the window's icon.
        if (!icon.availableSizes().contains(size)) {
            std::fprintf(stderr, "velmora-export-icon: the icon has no %dx%d picture\n", side,
                         side);
            return 1;
        }
        const QPixmap picture = icon.pixmap(size, 1.0);
        // The few colours of the drawing, kept exact in a palette file.
        const QImage image = picture.toImage().convertToFormat(
            QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        if (picture.size() != size || !image.save(file, "PNG")) {
            std::fprintf(stderr, "velmora-export-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
