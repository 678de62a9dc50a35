// SPDX-License-Identifier: GPL-3.0-or-later
#include "Artwork.h"

#include "ArtworkDrawing.h"
#include "EmblemDrawing.h"
#include "LayoutUnits.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QtTest>

// The pictures the windows show come from the build; they must be the ones the code draws.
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

    // Each made into a pixmap as the program made it before the build drew it.
    void shownPictureIsTheDrawnOne_data() {
        QTest::addColumn<QPixmap>("shown");
        QTest::addColumn<QImage>("drawn");
        const QIcon icon = programIcon();
        QTest::newRow("trade picture") << tradePicture() << drawTradePicture();
        for (int side : {32, 16}) {
            const QSize size(side, side);
            QVERIFY(icon.availableSizes().contains(size));
            QTest::addRow("icon at %d", side) << icon.pixmap(size, 1.0) << drawChart(side);
        }
    }

    void shownPictureIsTheDrawnOne() {
        QFETCH(QPixmap, shown);
        QFETCH(QImage, drawn);
        QCOMPARE(shown.devicePixelRatio(), 1.0);
        QCOMPARE(shown.toImage(), QPixmap::fromImage(drawn).toImage());
    }

    void iconHasItsTwoSizesOnly() {
        QCOMPARE(programIcon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}}));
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
