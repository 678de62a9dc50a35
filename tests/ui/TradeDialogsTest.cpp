#include "../game/ScriptedRandom.h"
#include "UiTestSupport.h"
#include "game/MainState.h"
#include "ui/frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::MessageBoxAnswerer;
using velmora::testing::VisibleWindow;

class TradeDialogsTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::ScriptedRandom random;
    std::unique_ptr<frmMain> window;

    QWidget* Open(const char* button, const char* dialog) {
        velmora::testing::MainButton(*window, button)->click();
        return VisibleWindow(dialog);
    }
    QString Caption(const char* name) { return velmora::testing::MainCaption(*window, name); }
    static QString Shown(QWidget* dialog, const char* name) {
        return dialog->findChild<QLabel*>(name)->text();
    }
    static void Type(QWidget* dialog, const QString& text) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("txtGecko"), text);
    }

private slots:
    void init() {
        window = std::make_unique<frmMain>(&random);
        auto& state = window->state();
        state.setText(Field::lblMoney, "700");
        state.setText(Field::lblGeckov, "12");
        state.setText(Field::lblBvalue, "6");
        state.setText(Field::lblSvalue, "10");
        for (Switch s :
             {Switch::cmdBgecko, Switch::cmdSgecko, Switch::buygeckomenu, Switch::sellgeckomenu})
            state.setSwitch(s, true);
    }
    void cleanup() {
        window.reset();
        velmora::testing::Settle();
    }

    void buyDialogCopiesAtLoadAndBuysOnEnter() {
        QWidget* buy = Open("cmdBgecko", "frmBgecko");
        QVERIFY(buy);
        QCOMPARE(buy->windowTitle(), QString("Buy Gecko..."));
        QCOMPARE(buy->geometry(), QRect(292, 150, 173, 100));
        QCOMPARE(Shown(buy, "lblMoney"), QString("700"));
        QCOMPARE(Shown(buy, "lblGeckocost"), QString("6"));
        QCOMPARE(buy->focusWidget()->objectName(), QString("txtGecko"));
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->maxLength(), 2);

        Type(buy, "5");
        QTest::keyClick(buy->findChild<QLineEdit*>("txtGecko"), Qt::Key_Return);
        velmora::testing::Settle();
        QVERIFY(!VisibleWindow("frmBgecko"));
        QCOMPARE(velmora::testing::TopLevelCount("frmBgecko"), 0);
        QCOMPARE(Caption("lblGeckov"), QString("17"));
        QCOMPARE(Caption("lblMoney"), QString("670"));
        QVERIFY(velmora::testing::MainButton(*window, "endturn")->isEnabled());
        QVERIFY(!velmora::testing::MainButton(*window, "cmdSgecko")->isEnabled());
    }

    void sellDialogCopiesAtLoadAndSells() {
        QWidget* sell = Open("cmdSgecko", "frmSgecko");
        QVERIFY(sell);
        QCOMPARE(sell->windowTitle(), QString("Sell Gecko..."));
        QCOMPARE(sell->geometry(), QRect(247, 150, 214, 108));
        QCOMPARE(Shown(sell, "lblMoney"), QString("700"));
        QCOMPARE(Shown(sell, "lblGecko"), QString("12"));
        QCOMPARE(Shown(sell, "lblGeckovalue"), QString("10"));
        Type(sell, "5");
        sell->findChild<QPushButton*>("cmdOK")->click();
        velmora::testing::Settle();
        QVERIFY(!VisibleWindow("frmSgecko"));
        QCOMPARE(Caption("lblMoney"), QString("750"));
        QCOMPARE(Caption("lblGeckov"), QString("7"));
        QCOMPARE(Caption("lblGecko"), QString("5"));
    }

    void aFailedTradeShowsTheErrorAndStaysOpen() {
        for (const auto& [button, dialogName] :
             {std::pair{"cmdBgecko", "frmBgecko"}, std::pair{"cmdSgecko", "frmSgecko"}}) {
            MessageBoxAnswerer answerer;
            QWidget* dialog = Open(button, dialogName);
            Type(dialog, "x");
            dialog->findChild<QPushButton*>("cmdOK")->click();
            QCOMPARE(answerer.texts, QStringList{"Unexpected error. Error address 13 : Type "
                                                 "mismatch. Please insert number 1-99 only"});
            QCOMPARE(answerer.titles, QStringList{"Velmora Trial Version 1.0"});
            velmora::testing::Settle();
            QCOMPARE(VisibleWindow(dialogName), dialog);
            QCOMPARE(dialog->findChild<QLineEdit*>("txtGecko")->text(), QString("x"));
            QCOMPARE(Caption("lblMoney"), QString("700"));
            QCOMPARE(Caption("lblGeckov"), QString("12"));

            // The player corrects the quantity and confirms again.
            dialog->findChild<QLineEdit*>("txtGecko")->setText("1");
            dialog->findChild<QPushButton*>("cmdOK")->click();
            velmora::testing::Settle();
            QVERIFY(!VisibleWindow(dialogName));
            init();
        }
    }

    void cancelAndEscapeCloseWithoutTrading() {
        QWidget* buy = Open("cmdBgecko", "frmBgecko");
        Type(buy, "9");
        buy->findChild<QPushButton*>("cmdCancel")->click();
        QWidget* sell = Open("cmdSgecko", "frmSgecko");
        Type(sell, "9");
        QTest::keyClick(sell->findChild<QLineEdit*>("txtGecko"), Qt::Key_Escape);
        velmora::testing::Settle();
        QVERIFY(!VisibleWindow("frmBgecko"));
        QVERIFY(!VisibleWindow("frmSgecko"));
        QCOMPARE(Caption("lblMoney"), QString("700"));
        QCOMPARE(Caption("lblGeckov"), QString("12"));
        QVERIFY(window->state().isOn(Switch::cmdSgecko));

        buy = Open("cmdBgecko", "frmBgecko");
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString());
    }

    void aTradeInTheOtherDialogIsNotUndone() {
        QWidget* buy = Open("cmdBgecko", "frmBgecko");
        QWidget* sell = Open("cmdSgecko", "frmSgecko");
        Type(sell, "5");
        sell->findChild<QPushButton*>("cmdOK")->click(); // 700 + 50
        Type(buy, "2");
        buy->findChild<QPushButton*>("cmdOK")->click(); // 750 - 12
        QCOMPARE(Caption("lblMoney"), QString("738"));
        QCOMPARE(Caption("lblGeckov"), QString("9"));
        QCOMPARE(Caption("lblGecko"), QString("5"));
    }

    void takesAtMostTwoCharacters() {
        QWidget* buy = Open("cmdBgecko", "frmBgecko");
        Type(buy, "123");
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString("12"));
    }
};

QTEST_MAIN(TradeDialogsTest)
#include "TradeDialogsTest.moc"
