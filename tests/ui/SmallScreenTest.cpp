// SPDX-License-Identifier: GPL-3.0-or-later
// Runs on an offscreen screen of 640 x 480 pixels, smaller than the forms were laid out for,
// or of 320 x 240, smaller than the windows themselves.
#include "MainWindowFixture.h"
#include "frmMain.h"

#include <QScreen>
#include <QtTest>

class SmallScreenTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

private slots:
    void initTestCase() {
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QVERIFY2(screen == QRect(0, 0, 640, 480) || screen == QRect(0, 0, 320, 240),
                 "the screen is not one of the two this test knows");
    }
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void eachWindowKeepsItsPlaceOrMovesTheLeastThatBringsItOnScreen_data();
    void eachWindowKeepsItsPlaceOrMovesTheLeastThatBringsItOnScreen();
};

void SmallScreenTest::eachWindowKeepsItsPlaceOrMovesTheLeastThatBringsItOnScreen_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QRect>("place"); // the client area on the screen
    if (QGuiApplication::primaryScreen()->geometry().width() == 320) {
        // Larger than the screen, a window keeps its top-left corner on it, with the title
        // bar and the menus; a dialog's frame of 2 pixels stands at the screen's corner.
        // clang-format off
        QTest::newRow("New Game at the top left")   << "frmNgame" << QRect(2, 2, 342, 243);
        QTest::newRow("About at the top left")      << "frmAbout" << QRect(2, 2, 382, 330);
        QTest::newRow("the main window at the top left") << "frmMain" << QRect(2, 2, 424, 461);
        // clang-format on
        return;
    }
    // Laid out at 800 x 600, where no window moves (the form tests check those places).
    // clang-format off
    using velmora::testing::formRow;
    QTest::newRow("New Game fits where it is")      << "frmNgame" << *formRow("frmNgame").place;
    QTest::newRow("How to play fits where it is")   << "frmHtp"   << *formRow("frmHtp").place;
    // The offscreen platform draws a frame of 2 pixels around a dialog. About, laid out at
    // (214, 155), has its frame's bottom edge at 155 + 330 + 2 = 487, 7 below the screen's.
    QTest::newRow("About moves up by 7 pixels")     << "frmAbout" << formRow("frmAbout").place->translated(0, -7);
    // Centred, with no frame on this platform.
    QTest::newRow("the main window stays centred")  << "frmMain"  << QRect(108, 9, 424, 461);
    // clang-format on
}

void SmallScreenTest::eachWindowKeepsItsPlaceOrMovesTheLeastThatBringsItOnScreen() {
    QFETCH(QString, form);
    QFETCH(QRect, place);
    if (form == "frmMain")
        fixture.showActive();
    QWidget* window = fixture.openForm(form);
    QVERIFY(window);
    // The frame is known once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTRY_COMPARE(window->geometry(), place);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.width() >= window->frameGeometry().width())
        QVERIFY(screen.contains(window->frameGeometry()));
    else
        QCOMPARE(window->frameGeometry().topLeft(), screen.topLeft());
}

QTEST_MAIN(SmallScreenTest)
#include "SmallScreenTest.moc"
