// SPDX-License-Identifier: GPL-3.0-or-later
#include "PaintGradient.h"

#include "DialogWindow.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Collects the bands in the order in which paintGradientBands reports them; the tests rely on that
// order when they index the result.
std::vector<GradientBand> bandsFor(double width, double height) {
    std::vector<GradientBand> bands;
    paintGradientBands(width, height, [&](const GradientBand& band) { bands.push_back(band); });
    return bands;
}

// The blue levels alone, from top to bottom. The width is held at 100, since the callers vary only
// the height.
std::vector<int> bluesFor(double height) {
    std::vector<int> blues;
    for (const auto& band : bandsFor(100, height))
        blues.push_back(band.blue);
    return blues;
}

} // namespace

// The first tests check the bands as numbers, in layout units and without painting; the last one
// checks the pixels of the real dialogs, where 15 units make one pixel.
class PaintGradientTest : public QObject {
    Q_OBJECT

    velmora::testing::MainWindowFixture fixture;

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void paintsBandsFromBlueToBlack_data() {
        QTest::addColumn<double>("height");
        QTest::addColumn<std::vector<int>>("blues");
        QTest::newRow("one unit: one band") << 1.0 << std::vector<int>{255};
        QTest::newRow("two units: blue and black") << 2.0 << std::vector<int>{255, 0};
        // Bands start every two units, and the level falls in proportion to the height: 255 * (1 -
        // 2 / 3) = 85 for the second band.
        QTest::newRow("three units: the second band at a third")
            << 3.0 << std::vector<int>{255, 85};
        QTest::newRow("a negative height paints nothing") << -15.0 << std::vector<int>{};
        QTest::newRow("height 0 paints nothing") << 0.0 << std::vector<int>{};
        QTest::newRow("beyond 16 bits paints nothing") << 40000.0 << std::vector<int>{};
    }
    void paintsBandsFromBlueToBlack() {
        QFETCH(double, height);
        QFETCH(std::vector<int>, blues);
        // Comparing the vectors checks the number of bands as well as their levels; an empty
        // vector means that the callback was never called.
        QCOMPARE(bluesFor(height), blues);
    }

    void coversTheClientAreaInOverlappingBands() {
        const auto bands = bandsFor(5130, 3645);
        // One band for each even unit from 0 to 3644, so 3644 / 2 + 1 = 1823.
        QCOMPARE(bands.size(), std::size_t{1823});
        for (std::size_t k = 0; k < bands.size(); ++k) {
            // Band 0 runs from -1 to 2 and band 1 from 1 to 4, so neighbours overlap by one unit
            // and leave no gap between them.
            QCOMPARE(bands[k].top, static_cast<int>(2 * k) - 1);
            QCOMPARE(bands[k].bottom, static_cast<int>(2 * k) + 2);
            QCOMPARE(bands[k].left, -1);
            QCOMPARE(bands[k].right, 5130);
        }
        QCOMPARE(bands[0].blue, 255);
        // 255 * (1 - 6 / 3645) = 254.58, which still rounds up to 255.
        QCOMPARE(bands[3].blue, 255);
        QCOMPARE(bands[4].blue, 254); // d = 254.44
        QCOMPARE(bands.back().blue, 0);
        // Equal neighbours are allowed: 1823 bands share at most 256 levels, so many have the same
        // blue.
        for (std::size_t k = 1; k < bands.size(); ++k)
            QVERIFY(bands[k].blue <= bands[k - 1].blue);
    }

    void roundsTheLevelHalfToEven() {
        // H = 1020 steps by exactly -0.5, so the levels meet the ties 254.5 and 253.5.
        const auto blues = bluesFor(1020);
        // Rounding half up would give 255 here, while rounding half down would give 253 for the
        // tie at index 3. Only rounding to even meets both values.
        QCOMPARE(blues[1], 254); // 254.5
        QCOMPARE(blues[2], 254); // 254.0
        QCOMPARE(blues[3], 254); // 253.5
        QCOMPARE(blues[5], 252); // 252.5
    }

    void eachDialogShowsTheGradientOnItsSurface_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bottomBlue");
        // Each pixel row shows the band of the unit at its top edge: 2 * floor((15p + 1) / 2).
        // The bottom rows: New Game band 1815 (d = 1.05), Buy band 743 (2.38), Sell 803 (2.2).
        using velmora::testing::formRow;
        // The size comes from the forms table, so the row follows a change of layout, but the
        // expected bottom level is worked out by hand and must then be updated.
        QTest::newRow("New Game") << "frmNgame" << formRow("frmNgame").place->size() << 1;
        QTest::newRow("Buy Gecko") << "frmBgecko" << formRow("frmBgecko").place->size() << 2;
        QTest::newRow("Sell Gecko") << "frmSgecko" << formRow("frmSgecko").place->size() << 2;
    }
    void eachDialogShowsTheGradientOnItsSurface() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, bottomBlue);
        // Both buttons must be on before they are clicked, since click() does nothing on a
        // disabled button.
        fixture.state().setSwitch(velmora::Switch::BuyButton, true);
        fixture.state().setSwitch(velmora::Switch::SellButton, true);
        // All three dialogs are opened for every row, and the name then picks one. None of them
        // may block, or the next command would not be reached.
        fixture.action("mnuNgame")->trigger();
        fixture.button(velmora::Switch::BuyButton)->click();
        fixture.button(velmora::Switch::SellButton)->click();

        // The cast gives null both when the dialog is not visible and when the window is of
        // another class, so one check covers both.
        auto* dialog = qobject_cast<DialogWindow*>(velmora::testing::visibleWindow(name));
        QVERIFY(dialog);
        const QImage& surface = dialog->surface();
        QCOMPARE(surface.size(), size);
        QCOMPARE(surface.pixelColor(0, 0), QColor(0, 0, 255));
        QCOMPARE(surface.pixelColor(size.width() - 1, 0), QColor(0, 0, 255));
        QCOMPARE(surface.pixelColor(0, size.height() - 1), QColor(0, 0, bottomBlue));
        // Going down the left edge, the blue may stay equal or fall, but never rise.
        for (int row = 1; row < size.height(); ++row)
            QVERIFY(qBlue(surface.pixel(0, row)) <= qBlue(surface.pixel(0, row - 1)));
        // Painted once at load, and what is on screen is the surface.
        const QImage grabbed = dialog->grab().toImage();
        QCOMPARE(grabbed.pixelColor(size.width() - 1, size.height() / 2),
                 surface.pixelColor(size.width() - 1, size.height() / 2));
    }
};

QTEST_MAIN(PaintGradientTest)
#include "PaintGradientTest.moc"
