// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include "EmblemDrawing.h"
#include "LayoutUnits.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

// The emblem the windows show comes from the build; it must be the one the code draws.
class ArtworkTest : public QObject {
    Q_OBJECT

private slots:
    void shownEmblemIsTheDrawnOne() {
        const QSize size = layoutSize(2796, 2806);
        const QImage shown =
            emblemPicture().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(shown.size(), size);
        QCOMPARE(shown, drawEmblem(size));
    }

    void emblemIsCrimsonOnTransparent() {
        const QImage shown = emblemPicture().toImage();
        // The gecko's head at (170, 170) of the 1000 x 1000 drawing square; the bottom-left
        // corner is empty.
        const QPoint head(shown.width() * 170 / 1000, shown.height() * 170 / 1000);
        QCOMPARE(shown.pixelColor(head), QColor(0xB2, 0x00, 0x44));
        QCOMPARE(shown.pixelColor(0, shown.height() - 1).alpha(), 0);
    }
};

QTEST_MAIN(ArtworkTest)
#include "ArtworkTest.moc"
