// SPDX-License-Identifier: GPL-3.0-or-later
// The icon files the desktop shows: at the sizes the main window carries, pixel for pixel the
// window's icon; at the larger sizes, the emblem drawn at that very size.
#include "EmblemDrawing.h"
#include "frmMain.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheWindow_data();
    void matchesTheWindow();
    void largerSizesAreTheEmblemDrawnAtEachSize_data();
    void largerSizesAreTheEmblemDrawnAtEachSize();
};

namespace {

QImage iconFile(int side) {
    return QImage(QString("%1/%2x%2.png").arg(VELMORA_ICON_FOLDER).arg(side));
}

} // namespace

void IconFilesTest::matchesTheWindow_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("16x16") << 16;
    QTest::newRow("32x32") << 32;
}

void IconFilesTest::matchesTheWindow() {
    QFETCH(int, side);
    const QSize size(side, side);
    const QImage file = iconFile(side);
    QVERIFY2(!file.isNull(), "the build wrote no icon file of this size");
    QCOMPARE(file.size(), size);

    frmMain window;
    const QIcon icon = window.windowIcon();
    QVERIFY(icon.availableSizes().contains(size));
    const QImage drawn = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(file.convertToFormat(QImage::Format_RGB32), drawn);
}

void IconFilesTest::largerSizesAreTheEmblemDrawnAtEachSize_data() {
    QTest::addColumn<int>("side");
    for (const int side : {48, 64, 128, 256})
        QTest::newRow(qPrintable(QString("%1x%1").arg(side))) << side;
}

void IconFilesTest::largerSizesAreTheEmblemDrawnAtEachSize() {
    QFETCH(int, side);
    const QImage file = iconFile(side);
    QVERIFY2(!file.isNull(), "the build wrote no icon file of this size");
    QCOMPARE(file.size(), QSize(side, side));
    QVERIFY2(file.hasAlphaChannel(), "the emblem stands on a transparent ground");
    const QImage emblem = drawEmblem(QSize(side, side)).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(file.convertToFormat(QImage::Format_ARGB32), emblem);
}

QTEST_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
