#include "../game/ScriptedRandom.h"
#include "UiTestSupport.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using velmora::testing::kLargestBelowOne;
using velmora::testing::MessageBoxAnswerer;
using velmora::testing::visibleWindow;

// Whole games played through the windows as a player would, with the market scripted:
// every turn geckos cost 1 and sell for 20, and one gecko is lost.
class WholeGameTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::ScriptedRandom random;
    std::unique_ptr<frmMain> window;

    QString caption(const char* name) { return velmora::testing::mainCaption(*window, name); }
    QPushButton* button(const char* name) { return velmora::testing::mainButton(*window, name); }
    void newGame(const char* difficulty, float buyDraw, float sellDraw) {
        random.push(buyDraw);
        random.push(sellDraw);
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_F2);
        QWidget* dialog = visibleWindow("frmNgame");
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>(difficulty)->click();
        QTest::keyClick(dialog, Qt::Key_Return);
        velmora::testing::settle();
        QApplication::setActiveWindow(window.get());
    }
    void trade(const char* buttonName, const char* dialogName, const char* quantity) {
        QVERIFY2(button(buttonName)->isEnabled(), buttonName);
        button(buttonName)->click();
        QWidget* dialog = visibleWindow(dialogName);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("txtGecko"), quantity);
        QTest::keyClick(dialog->findChild<QLineEdit*>("txtGecko"), Qt::Key_Return);
        velmora::testing::settle();
        QVERIFY(!visibleWindow(dialogName));
    }
    void EndTurn() {
        QVERIFY(button("endturn")->isEnabled());
        random.push(0.0f);             // buy value 1
        random.push(kLargestBelowOne); // sell value 20
        random.push(0.0f);             // one gecko lost
        QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(!button("endturn")->isEnabled());
    }

private slots:
    void init() {
        window = std::make_unique<frmMain>(&random);
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    void cleanup() {
        window.reset();
        velmora::testing::settle();
    }

    void playsFromANewGameToAWin() {
        MessageBoxAnswerer answerer;
        newGame("optEasy", 0.0f, kLargestBelowOne);
        QCOMPARE(caption("lblMoney"), QString("1000"));
        trade("cmdBgecko", "frmBgecko", "99");
        QCOMPARE(caption("lblMoney"), QString("901"));
        EndTurn();
        int turns = 1;
        while (answerer.texts.isEmpty() && turns < 10) {
            QCOMPARE(caption("lblGeckov"), QString("98"));
            QVERIFY(button("cmdSgecko")->isEnabled());
            trade("cmdSgecko", "frmSgecko", "98"); // sell first, then buy
            QVERIFY(!button("cmdSgecko")->isEnabled());
            trade("cmdBgecko", "frmBgecko", "99");
            EndTurn();
            ++turns;
        }
        QCOMPARE(turns, 6);
        QCOMPARE(caption("lblMoney"), QString("10206"));
        QCOMPARE(caption("lblGecko"), QString("490"));
        QCOMPARE(caption("lblProfit"), QString("0"));
        QCOMPARE(answerer.texts,
                 (QStringList{"Congratulation! You have reached the game archive. You win the "
                              "prize, a package trip to Tanjung Veruda!!",
                              "GAME OVER"}));
        for (const char* name : {"cmdSgecko", "cmdBgecko", "endturn"})
            QVERIFY(!button(name)->isEnabled());
    }

    void playsFromANewGameToABankruptcy() {
        MessageBoxAnswerer answerer;
        newGame("optHard", kLargestBelowOne, 0.0f);
        QCOMPARE(caption("lblMoney"), QString("500"));
        QCOMPARE(caption("lblBvalue"), QString("20"));
        trade("cmdBgecko", "frmBgecko", "99");
        QCOMPARE(caption("lblMoney"), QString("-1480"));
        EndTurn();
        QCOMPARE(answerer.texts,
                 QStringList{"Your account massively red. You are declare BANKCRUPT!!"});
        for (const char* name : {"cmdSgecko", "cmdBgecko", "endturn"})
            QVERIFY(!button(name)->isEnabled());
        QCOMPARE(caption("lblProfit"), QString("0"));

        // Only a new game starts play again.
        newGame("optMedium", 0.5f, 0.5f);
        QCOMPARE(caption("lblMoney"), QString("700"));
        QVERIFY(button("cmdBgecko")->isEnabled());
    }
};

QTEST_MAIN(WholeGameTest)
#include "WholeGameTest.moc"
