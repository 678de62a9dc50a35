// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::kLargestBelowOne;
using velmora::testing::MessageBoxAnswerer;
using velmora::testing::visibleWindow;

// Whole games played through the windows as a player would, with the market scripted:
// every turn geckos cost 1 and sell for 20, and one gecko is lost.
class WholeGameTest : public QObject {
    Q_OBJECT

    velmora::testing::MainWindowFixture fixture;

    // Starts a game by the player's own route: F2, a click on the option, Return. The buy draw is
    // queued before the sell draw because the values are drawn in that order, and both are queued
    // before F2 so that the game finds them ready. A draw of 0.0f gives the value 1 and
    // kLargestBelowOne gives 20.
    void newGame(const char* difficulty, float buyDraw, float sellDraw) {
        fixture.random().push(buyDraw);
        fixture.random().push(sellDraw);
        QVERIFY(velmora::testing::activate(&fixture.window()));
        QTest::keyClick(&fixture.window(), Qt::Key_F2);
        QWidget* dialog = visibleWindow("frmNgame");
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>(difficulty)->click();
        QTest::keyClick(dialog, Qt::Key_Return);
        velmora::testing::settle();
        // The dialog held the activation until now; endTurn() and the next F2 need the main window
        // active for their keys.
        QVERIFY(velmora::testing::activate(&fixture.window()));
    }
    // Makes one purchase or sale through its dialog. The dialog's name doubles as the failure
    // text, so a switched-off command button tells which trade could not begin.
    void trade(Switch command, const char* dialogName, const char* quantity) {
        QVERIFY2(fixture.button(command)->isEnabled(), dialogName);
        fixture.button(command)->click();
        QWidget* dialog = visibleWindow(dialogName);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("txtGecko"), quantity);
        QTest::keyClick(dialog->findChild<QLineEdit*>("txtGecko"), Qt::Key_Return);
        // The closed dialog is deleted here, so that the next trade of the same kind loads a new
        // one with an empty quantity.
        velmora::testing::settle();
        QVERIFY(!visibleWindow(dialogName));
    }
    // Needs a trade made first, since End Turn is off after a new game. The three draws are queued
    // in the order the turn takes them: buy value, sell value, loss.
    void endTurn() {
        QVERIFY(fixture.button(Switch::EndTurnButton)->isEnabled());
        fixture.random().push(0.0f);             // buy value 1
        fixture.random().push(kLargestBelowOne); // sell value 20
        fixture.random().push(0.0f);             // one gecko lost
        QVERIFY(velmora::testing::activate(&fixture.window()));
        QTest::keyClick(&fixture.window(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(!fixture.button(Switch::EndTurnButton)->isEnabled());
        // An answered box goes once the command is done, as the event loop runs again.
        velmora::testing::settle();
    }
    void expectCommandButtonsOff() {
        for (Switch button : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton})
            QVERIFY(!fixture.button(button)->isEnabled());
    }

private slots:
    // The window is shown and active before each game, as F2 and the access keys reach only an
    // active window.
    void init() {
        fixture.start();
        fixture.showActive();
    }
    void cleanup() { fixture.stop(); }

    // Each round sells 98 at 20 for 1960 and buys 99 at 1, a gain of 1861. From 901 the money goes
    // 2762, 4623, 6484, 8345 and 10206, so the sixth turn is the first to end above 10000.
    void playsFromANewGameToAWin() {
        MessageBoxAnswerer answerer;
        newGame("optEasy", 0.0f, kLargestBelowOne);
        QCOMPARE(fixture.caption(Field::Money), QString("1000"));
        trade(Switch::BuyButton, "frmBgecko", "99");
        QCOMPARE(fixture.caption(Field::Money), QString("901"));
        endTurn();
        int turns = 1;
        // The loop stops at the first message box, whichever it is; the limit of 10 turns ends the
        // test when no box ever comes.
        while (answerer.texts.isEmpty() && turns < 10) {
            QCOMPARE(fixture.caption(Field::Stock), QString("98"));
            QVERIFY(fixture.button(Switch::SellButton)->isEnabled());
            trade(Switch::SellButton, "frmSgecko", "98"); // sell first, then buy
            QVERIFY(!fixture.button(Switch::SellButton)->isEnabled());
            trade(Switch::BuyButton, "frmBgecko", "99");
            endTurn();
            ++turns;
        }
        QCOMPARE(turns, 6);
        QCOMPARE(fixture.caption(Field::Money), QString("10206"));
        // Five sales of 98 geckos; the purchases do not count here.
        QCOMPARE(fixture.caption(Field::Outgoing), QString("490"));
        QCOMPARE(fixture.caption(Field::Profit), QString("0"));
        // An extra box from a trade would show up here too, as the answerer records each one it
        // closes.
        QCOMPARE(answerer.texts,
                 (QStringList{"Congratulation! You have reached the game archive. You win the "
                              "prize, a package trip to Tanjung Veruda!!",
                              "GAME OVER"}));
        expectCommandButtonsOff();
    }

    // A purchase may take the money below zero: 99 geckos at 20 cost 1980, and 500 - 1980 is
    // -1480. The bankruptcy is declared only when the turn ends.
    void playsFromANewGameToABankruptcy() {
        MessageBoxAnswerer answerer;
        newGame("optHard", kLargestBelowOne, 0.0f);
        QCOMPARE(fixture.caption(Field::Money), QString("500"));
        QCOMPARE(fixture.caption(Field::BuyValue), QString("20"));
        trade(Switch::BuyButton, "frmBgecko", "99");
        QCOMPARE(fixture.caption(Field::Money), QString("-1480"));
        endTurn();
        QCOMPARE(answerer.texts,
                 QStringList{"Your account massively red. You are declare BANKCRUPT!!"});
        expectCommandButtonsOff();
        QCOMPARE(fixture.caption(Field::Profit), QString("0"));

        // Only a new game starts play again.
        newGame("optMedium", 0.5f, 0.5f);
        QCOMPARE(fixture.caption(Field::Money), QString("700"));
        QVERIFY(fixture.button(Switch::BuyButton)->isEnabled());
    }
};

// Supplies main() with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(WholeGameTest)
#include "WholeGameTest.moc"
