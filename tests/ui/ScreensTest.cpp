// SPDX-License-Identifier: GPL-3.0-or-later
// Each window drawn offscreen, pixel for pixel, against the picture that the end-to-end
// comparison takes of it under X (tests/e2e/reference): the same fonts, style and places,
// without an X server.
#include "ClassicStyle.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// The Debian release running ("trixie", "sid"), as the end-to-end comparison names it.
QString debianRelease() {
    QFile version("/etc/debian_version");
    // A version such as "trixie/sid" is answered with "sid" here, before the codename is looked
    // at.
    if (version.open(QIODevice::ReadOnly) && version.readAll().trimmed().endsWith("/sid"))
        return "sid";
    QFile osRelease("/etc/os-release");
    if (osRelease.open(QIODevice::ReadOnly)) {
        // The prefix is 17 characters long, so "VERSION_CODENAME=trixie" gives "trixie".
        for (const QByteArray& line : osRelease.readAll().split('\n'))
            if (line.startsWith("VERSION_CODENAME="))
                return QString::fromUtf8(line.mid(17)).trimmed();
    }
    // With no release known, the path built from it has an empty folder name and leads to the
    // common picture.
    return {};
}

// Debian 12's picture of a window, or the release's own where its glyph edges differ.
QImage referencePicture(const QString& name) {
    const QString folder = QFINDTESTDATA("../e2e/reference");
    const QString own = folder + '/' + debianRelease() + '/' + name + ".png";
    // QImage does not report a file that it cannot load; it is simply null, so callers have to
    // check.
    return QImage(QFile::exists(own) ? own : folder + '/' + name + ".png");
}

// Layout units to the pixels of a picture, as the end-to-end masks give them.
QRect unitsRect(int left, int top, int width, int height, QPoint offset = {}) {
    // 15 units make a pixel, so (1560, 360, 975, 255) becomes (104, 24, 65, 17). The offset is
    // added after the division and is therefore in pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15).translated(offset);
}

// Converts both sides of a comparison to one format without alpha, so that equal colours have
// equal pixel values, then covers the masks in magenta. The image is passed by value, and the
// caller's copy stays as it was.
QImage painted(QImage image, const QList<QRect>& masks) {
    image = image.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    for (const QRect& mask : masks)
        painter.fillRect(mask, Qt::magenta);
    return image;
}

// Returns an empty string when the pictures are equal. Sizes are compared first, because the loop
// below reads both pictures at the same coordinates.
QString differences(const QImage& shown, const QImage& wanted) {
    if (shown.size() != wanted.size())
        return QString("size %1 x %2, not %3 x %4")
            .arg(shown.width())
            .arg(shown.height())
            .arg(wanted.width())
            .arg(wanted.height());
    int count = 0;
    // Grows to the smallest rectangle around all differing pixels: (3, 4) and (7, 5) are reported
    // as 2 pixels within (3, 4) 5 x 2.
    QRect where;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (shown.pixel(x, y) != wanted.pixel(x, y)) {
                ++count;
                where |= QRect(x, y, 1, 1);
            }
    if (count == 0)
        return {};
    return QString("%1 pixels differ, within (%2, %3) %4 x %5")
        .arg(count)
        .arg(where.x())
        .arg(where.y())
        .arg(where.width())
        .arg(where.height());
}

} // namespace

class ScreensTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

private slots:
    // Set before the first window is built, so that every window is laid out and drawn in this
    // style.
    void initTestCase() { QApplication::setStyle(new ClassicStyle); }
    void init() {
        // Every row gets a new main window, so a game started for one picture does not show in the
        // next.
        fixture.start();
        fixture.showActive();
    }
    void cleanup() { fixture.stop(); }

    void eachWindowLooksAsUnderX_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("form");
        QTest::addColumn<bool>("inGame"); // after a new game with the form's own profile
        QTest::newRow("main window at start") << "main-start"
                                              << "frmMain" << false;
        QTest::newRow("main window in a game") << "main-game"
                                               << "frmMain" << true;
        QTest::newRow("New Game") << "new-game"
                                  << "frmNgame" << false;
        QTest::newRow("How to play") << "how-to-play"
                                     << "frmHtp" << false;
        QTest::newRow("About") << "about"
                               << "frmAbout" << false;
        QTest::newRow("Buy Gecko, 12 typed") << "buy-gecko"
                                             << "frmBgecko" << true;
    }

    // Each menu as its access key opens it, its first item highlighted.
    void eachMenuLooksAsUnderX_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("key");
        QTest::newRow("File") << "menu-file" << int(Qt::Key_F);
        QTest::newRow("Control") << "menu-control" << int(Qt::Key_C);
        QTest::newRow("Option") << "menu-option" << int(Qt::Key_O);
        QTest::newRow("Help") << "menu-help" << int(Qt::Key_H);
    }
    void eachMenuLooksAsUnderX() {
        QFETCH(QString, picture);
        QFETCH(int, key);
        QTest::keyClick(&fixture.window(), Qt::Key(key), Qt::AltModifier);
        // The menu may open after the key event has returned, so it is polled for.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QWidget* popup = QApplication::activePopupWidget();
        // The open menu's title in the menu bar is navy too.
        QMenuBar* bar = fixture.window().menuBar();
        QVERIFY(bar->activeAction());
        // The geometry is relative to the menu bar, and so is the picture grabbed from it. The
        // point one pixel in from the left edge lies on the background, clear of the title's
        // letters.
        const QRect title = bar->actionGeometry(bar->activeAction());
        QCOMPARE(bar->grab().toImage().pixelColor(title.left() + 1, title.center().y()),
                 QColor(0x00, 0x00, 0x80));
        const QImage wanted = referencePicture(picture);
        const QImage shown = painted(popup->grab().toImage(), {});
        const QString differ = differences(shown, painted(wanted, {}));
        // The picture as drawn is kept in the temporary folder, for instance as
        // velmora-menu-file.png, to be laid beside the reference.
        if (!differ.isEmpty())
            shown.save(QDir::temp().filePath("velmora-" + picture + ".png"));
        // Closed before the verdict: a failing QVERIFY2 returns at once and would leave the menu
        // open.
        popup->close();
        QVERIFY2(differ.isEmpty(), qPrintable(picture + ": " + differ));
    }
    void eachWindowLooksAsUnderX() {
        QFETCH(QString, picture);
        QFETCH(QString, form);
        QFETCH(bool, inGame);
        if (inGame) {
            // The draws must be queued before OK is clicked, as starting the game takes its
            // numbers from the script.
            fixture.random().push(0.5f);
            fixture.random().push(0.5f);
            QWidget* newGame = fixture.openForm("frmNgame");
            QVERIFY(newGame);
            newGame->findChild<QPushButton*>("cmdNgokbtn")->click();
            // The game picture is taken only after the dialog has gone and the main window is
            // active again.
            QTRY_VERIFY(!newGame->isVisible());
            QVERIFY(velmora::testing::activate(&fixture.window()));
        }
        // For "frmMain" this returns the main window itself, so all rows share the steps below.
        QWidget* window = fixture.openForm(form);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<QRect> masks;
        if (form == "frmBgecko") {
            // Typed into whichever control has the focus on opening, so the row also depends on
            // the quantity box getting it first.
            QTest::keyClicks(window->focusWidget(), "12");
            masks << unitsRect(1560, 360, 975, 255); // the price
        }
        if (form == "frmMain") {
            // What changes from run to run: the clock, and the values a new game draws.
            const QPoint frame2(8, fixture.window().menuBar()->height() + 16);
            const QPoint frame1(8, fixture.window().menuBar()->height() + 232);
            // With a menu bar 20 pixels high, frame2 is (8, 36), and the clock's mask, 113 x 17
            // pixels, moves from (104, 144) to (112, 180).
            masks << unitsRect(1560, 2160, 1695, 255, frame2);
            // Masked only in a game; at the start these captions are compared like the rest of the
            // window.
            if (inGame)
                masks << unitsRect(120, 2640, 2175, 255, frame1)
                      << unitsRect(2880, 2640, 1935, 255, frame1);
        }
        const QImage wanted = referencePicture(picture);
        // Without this check, a picture that failed to load would show up only as a difference in
        // size.
        QVERIFY(!wanted.isNull());
        const QImage shown = painted(window->grab().toImage(), masks);
        // No masks are painted on the reference, so its file must already be magenta in the same
        // places. Moving or adding a mask above means changing the picture too.
        const QString differ = differences(shown, painted(wanted, {}));
        if (!differ.isEmpty())
            shown.save(QDir::temp().filePath("velmora-" + picture + ".png"));
        QVERIFY2(differ.isEmpty(), qPrintable(picture + ": " + differ));
    }
};

QTEST_MAIN(ScreensTest)
#include "ScreensTest.moc"
