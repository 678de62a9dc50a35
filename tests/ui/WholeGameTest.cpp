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
using velmora::testing::VisibleWindow;

// Whole games played through the windows as a player would, with the market scripted:
// every turn geckos cost 1 and sell for 20, and one gecko is lost.
class WholeGameTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::ScriptedRandom random;
    std::unique_ptr<frmMain> window;

    QString Caption(const char* name) { return velmora::testing::MainCaption(*window, name); }
    QPushButton* Button(const char* name) { return velmora::testing::MainButton(*window, name); }
    void NewGame(const char* difficulty, float buyDraw, float sellDraw) {
        random.Push(buyDraw);
        random.Push(sellDraw);
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_F2);
        QWidget* dialog = VisibleWindow("frmNgame");
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>(difficulty)->click();
        QTest::keyClick(dialog, Qt::Key_Return);
        velmora::testing::Settle();
        QApplication::setActiveWindow(window.get());
    }
    void Trade(const char* button, const char* dialogName, const char* quantity) {
        QVERIFY2(Button(button)->isEnabled(), button);
        Button(button)->click();
        QWidget* dialog = VisibleWindow(dialogName);
        QVERIFY(dialog);
        QTest::keyClicks(dialog->findChild<QLineEdit*>("txtGecko"), quantity);
        QTest::keyClick(dialog->findChild<QLineEdit*>("txtGecko"), Qt::Key_Return);
        velmora::testing::Settle();
        QVERIFY(!VisibleWindow(dialogName));
    }
    void EndTurn() {
        QVERIFY(Button("endturn")->isEnabled());
        random.Push(0.0f);             // buy value 1
        random.Push(kLargestBelowOne); // sell value 20
        random.Push(0.0f);             // one gecko lost
        QTest::keyClick(window.get(), Qt::Key_E, Qt::AltModifier);
        QTRY_VERIFY(!Button("endturn")->isEnabled());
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
        velmora::testing::Settle();
    }

    void playsFromANewGameToAWin() {
        MessageBoxAnswerer answerer;
        NewGame("optEasy", 0.0f, kLargestBelowOne);
        QCOMPARE(Caption("lblMoney"), QString("1000"));
        Trade("cmdBgecko", "frmBgecko", "99");
        QCOMPARE(Caption("lblMoney"), QString("901"));
        EndTurn();
        int turns = 1;
        while (answerer.texts.isEmpty() && turns < 10) {
            QCOMPARE(Caption("lblGeckov"), QString("98"));
            QVERIFY(Button("cmdSgecko")->isEnabled());
            Trade("cmdSgecko", "frmSgecko", "98"); // sell first, then buy
            QVERIFY(!Button("cmdSgecko")->isEnabled());
            Trade("cmdBgecko", "frmBgecko", "99");
            EndTurn();
            ++turns;
        }
        QCOMPARE(turns, 6);
        QCOMPARE(Caption("lblMoney"), QString("10206"));
        QCOMPARE(Caption("lblGecko"), QString("490"));
        QCOMPARE(Caption("lblProfit"), QString("0"));
        QCOMPARE(answerer.texts,
                 (QStringList{"Congratulation! You have reached the game archive. You win the "
                              "prize, a package trip to Tanjung Veruda!!",
                              "GAME OVER"}));
        for (const char* name : {"cmdSgecko", "cmdBgecko", "endturn"})
            QVERIFY(!Button(name)->isEnabled());
    }

    void playsFromANewGameToABankruptcy() {
        MessageBoxAnswerer answerer;
        NewGame("optHard", kLargestBelowOne, 0.0f);
        QCOMPARE(Caption("lblMoney"), QString("500"));
        QCOMPARE(Caption("lblBvalue"), QString("20"));
        Trade("cmdBgecko", "frmBgecko", "99");
        QCOMPARE(Caption("lblMoney"), QString("-1480"));
        EndTurn();
        QCOMPARE(answerer.texts,
                 QStringList{"Your account massively red. You are declare BANKCRUPT!!"});
        for (const char* name : {"cmdSgecko", "cmdBgecko", "endturn"})
            QVERIFY(!Button(name)->isEnabled());
        QCOMPARE(Caption("lblProfit"), QString("0"));

        // Only a new game starts play again.
        NewGame("optMedium", 0.5f, 0.5f);
        QCOMPARE(Caption("lblMoney"), QString("700"));
        QVERIFY(Button("cmdBgecko")->isEnabled());
    }
};

QTEST_MAIN(WholeGameTest)
#include "WholeGameTest.moc"
