// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmHtp.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QtTest>

// Checks the two windows that only inform the player, the rules and the About window: their texts,
// place, focus and Tab order, and what closing does to them. Each test opens its window through
// the fixture, which is started and stopped around it. The two differ in lifetime: the rules
// window is hidden and comes back with its selection, while the About window is destroyed and
// built anew. Counts of top-level windows tell these cases apart.
class InfoWindowsTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void rulesAreTheTenLinesOfTheDesign() {
        const QString expected =
            "1. The objective of this game is to have $10,000 money.\r\n"
            "2. Player will be given choice to choose between hard, \r\n"
            "moderate or easy mode.\r\n"
            "3. Player must have above ten gecko to survive the next turn.\r\n"
            "4. After Player buy gecko, he cannot sell gecko in the same \r\n"
            "turn.\r\n"
            "5. But, if player sell gecko, he can buy gecko after that.\r\n"
            "6. After player had done do the business, press the 'End \r\n"
            "Turn' button to move to the next turn.\r\n"
            "7. Player will lose if his account are negative under $150 and he will declare "
            "BANKCRUPT.\r\n";
        // Guards the expected text itself against a slip in editing; each CR LF counts as two
        // characters.
        QCOMPARE(expected.size(), 520);
        QCOMPARE(frmHtp::rulesText(), expected);

        QWidget* rules = fixture.openForm("frmHtp");
        QVERIFY(rules);
        QCOMPARE(rules->windowTitle(), QString("How to play..."));
        // The place is optional in the table, so this needs a row with a rectangle and not a
        // centred one.
        QCOMPARE(rules->geometry(), *velmora::testing::formRow("frmHtp").place);
        auto* text = rules->findChild<QPlainTextEdit*>("Text1");
        // The text box keeps lines as blocks and gives them back joined by a bare LF, so the CR LF
        // pairs are reduced before comparing.
        QCOMPARE(text->toPlainText(), QString(expected).replace("\r\n", "\n"));
        QCOMPARE(text->document()->blockCount(), 11); // the empty line after the last CR LF
        QVERIFY(text->isReadOnly());
        // Asked of the window and not of QApplication, this works even when the window is not
        // active.
        QCOMPARE(rules->focusWidget()->objectName(), QString("Command1"));
    }

    void closingHidesAndTheSameWindowComesBackAsLeft() {
        QWidget* rules = fixture.openForm("frmHtp");
        auto* text = rules->findChild<QPlainTextEdit*>("Text1");
        QTextCursor cursor = text->textCursor();
        cursor.setPosition(5);
        // KeepAnchor leaves the anchor at 5 and moves the position to 20, which selects the 15
        // characters "e objective of " checked below.
        cursor.setPosition(20, QTextCursor::KeepAnchor);
        text->setTextCursor(cursor);

        QTest::keyClick(text, Qt::Key_Return); // Enter reaches Close from the text box
        QVERIFY(!rules->isVisible());
        // The same pointer and the kept selection show that the window was hidden, not rebuilt.
        QCOMPARE(fixture.openForm("frmHtp"), rules);
        QCOMPARE(text->textCursor().selectedText(), QString("e objective of "));

        QTest::keyClick(rules, Qt::Key_Escape);
        QVERIFY(!rules->isVisible());
        QCOMPARE(velmora::testing::topLevelCount("frmHtp"), 1);
    }

    void typingIntoTheRulesChangesNothing() {
        auto* text = fixture.openForm("frmHtp")->findChild<QPlainTextEdit*>("Text1");
        const QString before = text->toPlainText();
        text->setFocus();
        // Typing, Backspace and Delete try insertion and removal on both sides of the cursor.
        QTest::keyClicks(text, "abc");
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        QCOMPARE(text->toPlainText(), before);
    }

    // Tab runs from the button to what the window shows and back.
    void tabRunsThroughTheButtonAndTheContent_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // The first entry is the control that has the focus on opening, so three entries take two
        // Tab presses. Text1 must pass Tab on rather than keep it as a character.
        QTest::newRow("How to play") << "frmHtp" << QStringList{"Command1", "Text1", "Command1"};
        QTest::newRow("About") << "frmAbout" << QStringList{"cmdOK", "Picture1", "cmdOK"};
    }
    void tabRunsThroughTheButtonAndTheContent() {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        QWidget* window = fixture.openForm(form);
        QVERIFY(window);
        QApplication::setActiveWindow(window);
        // Until the window is active QApplication::focusWidget() may be null, and it is
        // dereferenced next.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, order);
    }

    void aboutShowsTitleAndVersionAndLoadsAfreshAfterOk() {
        QWidget* about = fixture.openForm("frmAbout");
        QVERIFY(about);
        QCOMPARE(about->windowTitle(), "Maklumat " + velmora::testing::kDesignTitle);
        QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(), QString("Version 0.1.1"));
        QCOMPARE(about->findChild<QLabel*>("lblTitle")->text(), velmora::testing::kDesignTitle);
        QCOMPARE(about->findChild<QLabel*>("Label2")->text(),
                 QString("A fair business in gecko meat industry(he he he)..."));
        QCOMPARE(about->geometry(), *velmora::testing::formRow("frmAbout").place);
        QCOMPARE(about->focusWidget()->objectName(), QString("cmdOK"));

        // Opening it while it is open must give the same window, not a second one.
        QCOMPARE(fixture.openForm("frmAbout"), about);
        QCOMPARE(velmora::testing::topLevelCount("frmAbout"), 1);

        QTest::keyClick(about, Qt::Key_Return);
        // Lets the pending deletion run before the windows are counted; here the count must fall
        // to 0, where the hidden rules window still counts 1.
        velmora::testing::settle();
        QCOMPARE(velmora::testing::topLevelCount("frmAbout"), 0);
        // Not compared with the first pointer, since that window is gone and its address may be
        // used again.
        QWidget* again = fixture.openForm("frmAbout");
        QVERIFY(again);
        QCOMPARE(again->windowTitle(), "Maklumat " + velmora::testing::kDesignTitle);
        // Esc must destroy the window just as Enter did.
        QTest::keyClick(again, Qt::Key_Escape);
        velmora::testing::settle();
        QCOMPARE(velmora::testing::topLevelCount("frmAbout"), 0);
    }
};

QTEST_MAIN(InfoWindowsTest)
#include "InfoWindowsTest.moc"
