// SPDX-License-Identifier: GPL-3.0-or-later
// The icon files the desktop shows must be, pixel for pixel, the icon the main window carries.
#include "frmMain.h"

#include <QIcon>
#include <QImage>
#include <QtTest>

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheWindow_data();
    void matchesTheWindow();
};

void IconFilesTest::matchesTheWindow_data() {
    QTest::addColumn<int>("side");
    QTest::newRow("16x16") << 16;
    QTest::newRow("32x32") << 32;
}

void IconFilesTest::matchesTheWindow() {
    QFETCH(int, side);
    const QSize size(side, side);
    const QImage file(QString("%1/%2x%2.png").arg(VELMORA_ICON_FOLDER).arg(side));
    QVERIFY2(!file.isNull(), "the build wrote no icon file of this size");
    QCOMPARE(file.size(), size);

    frmMain window;
    const QIcon icon = window.windowIcon();
    QVERIFY(icon.availableSizes().contains(size));
    const QImage drawn = icon.pixmap(size, 1.0).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(file.convertToFormat(QImage::Format_RGB32), drawn);
}

QTEST_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
