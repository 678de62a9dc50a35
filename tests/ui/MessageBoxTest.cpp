// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "Controls.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QProxyStyle>
#include <QScreen>
#include <QtTest>

using velmora::testing::MessageBoxAnswerer;

namespace {

// A desktop whose style puts theme icons on the standard buttons, as Fusion does under X.
class IconButtonsStyle : public QProxyStyle {
public:
    // Fusion is named explicitly, so the result does not depend on the desktop's default style.
    IconButtonsStyle() : QProxyStyle("Fusion") {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        // This one hint is overridden and the others pass through to Fusion. With icons switched
        // on here, a plain OK button can only come from the message box code itself.
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The longest text that must still fit on one line.
const QString kTradeError =
    "Unexpected error. Error address 13 : Type mismatch. Please insert number 1-99 only";

} // namespace

// In each test the code that answers the box, a MessageBoxAnswerer or a timer, is set up before
// showMessageBox is called. The call returns only once the box has closed, so the checks after it
// read what was recorded while the box was open.
class MessageBoxTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

private slots:
    // QApplication takes ownership of the style, so it is not deleted here.
    void initTestCase() { QApplication::setStyle(new IconButtonsStyle); }
    void init() {
        fixture.start();
        fixture.window().show();
    }
    void cleanup() { fixture.stop(); }

    void showsThePlainTextInTheFormsFontWithOnePlainOkButton() {
        MessageBoxAnswerer answerer;
        showMessageBox(&fixture.window(), "GAME OVER");
        // Comparing whole lists also checks the count: a second box would add a second entry and
        // fail.
        QCOMPARE(answerer.texts, QStringList{"GAME OVER"});
        QCOMPARE(answerer.titles, QStringList{velmora::testing::kDesignTitle});
        QCOMPARE(answerer.appModal, QList<bool>{true});
        QCOMPARE(answerer.hadIcon, QList<bool>{false});
        QCOMPARE(answerer.buttonCount, QList<int>{1});
        QCOMPARE(answerer.buttonHadIcon, QList<bool>{false});
        // value(0) gives a default font when nothing was recorded, where indexing an empty list
        // would be out of range.
        const QFont font = answerer.fonts.value(0);
        QCOMPARE(font.family(), formFont().family());
        QCOMPARE(font.pointSizeF(), formFont().pointSizeF());
        QCOMPARE(font.bold(), false);
    }

    // As wide as the text needs, up to two thirds of the screen; only then does it wrap.
    void isAsWideAsItsTextUpToTwoThirdsOfTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wraps");
        QTest::newRow("the trade error, on one line") << kTradeError << false;
        QTest::newRow("a short text") << QString("GAME OVER") << false;
        QTest::newRow("a long text") << QString("gecko ").repeated(120).trimmed() << true;
    }

    void isAsWideAsItsTextUpToTwoThirdsOfTheScreen() {
        QFETCH(QString, text);
        QFETCH(bool, wraps);
        MessageBoxAnswerer answerer;
        showMessageBox(&fixture.window(), text);
        QCOMPARE(answerer.sizes.size(), 1);
        // Multiplied before dividing, as integer division would turn 2 / 3 into 0. An available
        // width of 1920 gives a limit of 1280.
        const int limit = fixture.window().screen()->availableGeometry().width() * 2 / 3;
        // The width of the text on a single line in the form's font, without the margins of the
        // box.
        const int textWidth = QFontMetrics(formFont()).horizontalAdvance(text);
        const int width = answerer.sizes.first().width();
        QVERIFY2(width <= limit, qPrintable(QString::number(width)));
        // The division rounds down, which gives the least number of lines to expect: a text 4000
        // wide with a limit of 1280 needs at least 3.
        if (wraps) {
            // 720 characters take several lines of nearly the whole width.
            QVERIFY2(answerer.textLines.first() >= textWidth / limit,
                     qPrintable(QString::number(answerer.textLines.first())));
            // Word wrap rarely fills a line exactly, so the box may stay up to 19 pixels below the
            // limit.
            QVERIFY2(width > limit - 20, qPrintable(QString::number(width)));
        } else {
            QCOMPARE(answerer.textLines.first(), 1);
            // Strictly wider than the text, since the box also needs room around it.
            QVERIFY2(width > textWidth, qPrintable(QString::number(width)));
        }
    }

    // OK has the focus when the box opens, so that Enter, keypad Enter and Space each press
    // it; the keys go to the box's window as a keyboard's would, to whatever has the focus.
    void itsKeysPressTheFocusedOk_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    }
    void itsKeysPressTheFocusedOk() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        fixture.showActive();
        // Doubles as the record of progress: null until the key has been sent, and not null
        // afterwards.
        QString focused;
        bool okHadFocus = false;
        bool pressedOk = false;
        bool stayedOpen = false;
        QTimer timer;
        timer.setInterval(10);
        // Runs from the event loop of the open box, while showMessageBox is still waiting. Ticks
        // before the box is visible do nothing. The first tick after that notes the focus and
        // sends the key; a further tick that still finds the box means that the key did not close
        // it.
        connect(&timer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            if (!focused.isNull()) { // the key did not close it: close it, so the test goes on
                stayedOpen = true;
                box->button(QMessageBox::Ok)->click();
                return;
            }
            QWidget* focus = box->focusWidget();
            okHadFocus = focus && focus == box->button(QMessageBox::Ok);
            // Set to "nothing" rather than left null when no widget has the focus, because a null
            // string would make the next tick send the key again.
            focused = focus ? focus->objectName() + ' ' + focus->metaObject()->className()
                            : QString("nothing");
            // Connected before the key is sent, as the click may happen within keyClick. With the
            // box as context, the connection ends when the box is destroyed.
            connect(box, &QMessageBox::buttonClicked, box, [&, box](QAbstractButton* button) {
                pressedOk = button == box->button(QMessageBox::Ok);
            });
            QTest::keyClick(box->windowHandle(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        timer.start();
        showMessageBox(&fixture.window(), "GAME OVER");
        QVERIFY2(okHadFocus, qPrintable("OK has no focus; it is on " + focused));
        // Checked apart from pressedOk, which the rescuing click above also sets to true:
        // pressedOk alone would pass even when the key did nothing.
        QVERIFY2(!stayedOpen, "the key left the box open");
        QVERIFY2(pressedOk, qPrintable("the key pressed no OK; the focus was on " + focused));
    }

    // The box is owned by the window whose command raised it, and hands the focus back.
    void returnsTheFocusToItsWindow() {
        fixture.showActive();
        // The button must be enabled first, because a disabled widget does not take the focus.
        fixture.state().setSwitch(velmora::Switch::BuyButton, true);
        QPushButton* buy = fixture.button(velmora::Switch::BuyButton);
        buy->setFocus();
        MessageBoxAnswerer answerer;
        // The button is passed instead of the window, to check that the box still finds frmMain as
        // its owner.
        showMessageBox(buy, "GAME OVER");
        QCOMPARE(answerer.owners, QStringList{"frmMain"});
        // Activation can arrive after the call has returned, so it is polled for; the focus widget
        // is compared only once the window is active again.
        QTRY_COMPARE(QApplication::activeWindow(), &fixture.window());
        QCOMPARE(QApplication::focusWidget(), buy);
    }
};

QTEST_MAIN(MessageBoxTest)
#include "MessageBoxTest.moc"
