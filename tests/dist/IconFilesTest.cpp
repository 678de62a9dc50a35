// SPDX-License-Identifier: GPL-3.0-or-later
// The icon files the desktop shows: at the sizes the main window carries, pixel for pixel the
// window's icon; at the larger sizes, the same line chart drawn at that very size.
#include "ArtworkDrawing.h"
#include "frmMain.h"

#include <QIcon>
#include <QImage>
#include <QtTest>
#include <algorithm>

class IconFilesTest : public QObject {
    Q_OBJECT

private slots:
    void matchesTheWindow_data();
    void matchesTheWindow();
    void largerSizesAreTheWindowsChartDrawnAtEachSize_data();
    void largerSizesAreTheWindowsChartDrawnAtEachSize();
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

void IconFilesTest::largerSizesAreTheWindowsChartDrawnAtEachSize_data() {
    QTest::addColumn<int>("side");
    for (const int side : {48, 64, 128, 256})
        QTest::newRow(qPrintable(QString("%1x%1").arg(side))) << side;
}

namespace {

// The nearest of the chart's colours: ground, frame, grid and the two series.
QRgb chartColour(QRgb pixel) {
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0), qRgb(128, 128, 128),
                            qRgb(255, 0, 0), qRgb(0, 0, 255)};
    const auto distance = [pixel](QRgb c) {
        const int r = qRed(pixel) - qRed(c), g = qGreen(pixel) - qGreen(c),
                  b = qBlue(pixel) - qBlue(c);
        return r * r + g * g + b * b;
    };
    return *std::min_element(std::begin(colours), std::end(colours),
                             [&](QRgb a, QRgb b) { return distance(a) < distance(b); });
}

} // namespace

void IconFilesTest::largerSizesAreTheWindowsChartDrawnAtEachSize() {
    QFETCH(int, side);
    const QImage file = iconFile(side);
    QVERIFY2(!file.isNull(), "the build wrote no icon file of this size");
    QCOMPARE(file.size(), QSize(side, side));
    QCOMPARE(file.convertToFormat(QImage::Format_RGB32),
             drawChart(side).convertToFormat(QImage::Format_RGB32));

    // The same picture as the window's 32-pixel icon: the middle of each of its pixels'
    // places shows the same colour, but where a smooth or thicker line edge falls.
    frmMain window;
    const QImage small = window.windowIcon().pixmap(QSize(32, 32), 1.0).toImage();
    const double scale = side / 32.0;
    int same = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            same += chartColour(file.pixel(int((x + 0.5) * scale), int((y + 0.5) * scale))) ==
                    chartColour(small.pixel(x, y));
    QVERIFY2(same >= 32 * 32 * 8 / 10, qPrintable(QString("%1 of 1024 places alike").arg(same)));
    // Drawn at its size: the frame as thick as the design's at 32 pixels, scaled.
    const int frame = qRound(scale);
    QCOMPARE(QColor(file.pixel(frame - 1, side / 2)), QColor(Qt::black));
    QCOMPARE(QColor(file.pixel(frame, side / 3)), QColor(Qt::white));
}

QTEST_MAIN(IconFilesTest)
#include "IconFilesTest.moc"
