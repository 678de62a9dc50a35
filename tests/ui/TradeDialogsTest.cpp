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
using velmora::testing::visibleWindow;

class TradeDialogsTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::ScriptedRandom random;
    std::unique_ptr<frmMain> window;

    QWidget* open(const char* button, const char* dialog) {
        velmora::testing::mainButton(*window, button)->click();
        return visibleWindow(dialog);
    }
    QString caption(const char* name) { return velmora::testing::mainCaption(*window, name); }
    static QString shown(QWidget* dialog, const char* name) {
        return dialog->findChild<QLabel*>(name)->text();
    }
    static void type(QWidget* dialog, const QString& text) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("txtGecko"), text);
    }

private slots:
    void init() {
        window = std::make_unique<frmMain>(&random);
        auto& state = window->state();
        state.setText(Field::Money, "700");
        state.setText(Field::Stock, "12");
        state.setText(Field::BuyValue, "6");
        state.setText(Field::SellValue, "10");
        for (Switch s :
             {Switch::BuyButton, Switch::SellButton, Switch::BuyMenuItem, Switch::SellMenuItem})
            state.setSwitch(s, true);
    }
    void cleanup() {
        window.reset();
        velmora::testing::settle();
    }

    void buyDialogCopiesAtLoadAndBuysOnEnter() {
        QWidget* buy = open("cmdBgecko", "frmBgecko");
        QVERIFY(buy);
        QCOMPARE(buy->windowTitle(), QString("Buy Gecko..."));
        QCOMPARE(buy->geometry(), QRect(292, 150, 173, 100));
        QCOMPARE(shown(buy, "lblMoney"), QString("700"));
        QCOMPARE(shown(buy, "lblGeckocost"), QString("6"));
        QCOMPARE(buy->focusWidget()->objectName(), QString("txtGecko"));
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->maxLength(), 2);

        type(buy, "5");
        QTest::keyClick(buy->findChild<QLineEdit*>("txtGecko"), Qt::Key_Return);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmBgecko"));
        QCOMPARE(velmora::testing::topLevelCount("frmBgecko"), 0);
        QCOMPARE(caption("lblGeckov"), QString("17"));
        QCOMPARE(caption("lblMoney"), QString("670"));
        QVERIFY(velmora::testing::mainButton(*window, "endturn")->isEnabled());
        QVERIFY(!velmora::testing::mainButton(*window, "cmdSgecko")->isEnabled());
    }

    void sellDialogCopiesAtLoadAndSells() {
        QWidget* sell = open("cmdSgecko", "frmSgecko");
        QVERIFY(sell);
        QCOMPARE(sell->windowTitle(), QString("Sell Gecko..."));
        QCOMPARE(sell->geometry(), QRect(247, 150, 214, 108));
        QCOMPARE(shown(sell, "lblMoney"), QString("700"));
        QCOMPARE(shown(sell, "lblGecko"), QString("12"));
        QCOMPARE(shown(sell, "lblGeckovalue"), QString("10"));
        type(sell, "5");
        sell->findChild<QPushButton*>("cmdOK")->click();
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmSgecko"));
        QCOMPARE(caption("lblMoney"), QString("750"));
        QCOMPARE(caption("lblGeckov"), QString("7"));
        QCOMPARE(caption("lblGecko"), QString("5"));
    }

    void aFailedTradeShowsTheErrorAndStaysOpen() {
        for (const auto& [button, dialogName] :
             {std::pair{"cmdBgecko", "frmBgecko"}, std::pair{"cmdSgecko", "frmSgecko"}}) {
            MessageBoxAnswerer answerer;
            QWidget* dialog = open(button, dialogName);
            type(dialog, "x");
            dialog->findChild<QPushButton*>("cmdOK")->click();
            QCOMPARE(answerer.texts, QStringList{"Unexpected error. Error address 13 : Type "
                                                 "mismatch. Please insert number 1-99 only"});
            QCOMPARE(answerer.titles, QStringList{"Velmora Trial Version 1.0"});
            velmora::testing::settle();
            QCOMPARE(visibleWindow(dialogName), dialog);
            QCOMPARE(dialog->findChild<QLineEdit*>("txtGecko")->text(), QString("x"));
            QCOMPARE(caption("lblMoney"), QString("700"));
            QCOMPARE(caption("lblGeckov"), QString("12"));

            // The player corrects the quantity and confirms again.
            dialog->findChild<QLineEdit*>("txtGecko")->setText("1");
            dialog->findChild<QPushButton*>("cmdOK")->click();
            velmora::testing::settle();
            QVERIFY(!visibleWindow(dialogName));
            init();
        }
    }

    // The error box belongs to the dialog; once it is closed the dialog is the active
    // window again, the focus where it was and the quantity as typed.
    void aFailedTradeLeavesItsDialogActive_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Buy, Enter in the quantity box") << "cmdBgecko"
                                                        << "frmBgecko"
                                                        << "txtGecko" << int(Qt::Key_Return);
        QTest::newRow("Buy, Space on Buy") << "cmdBgecko"
                                           << "frmBgecko"
                                           << "cmdOK" << int(Qt::Key_Space);
        QTest::newRow("Sell, Enter in the quantity box") << "cmdSgecko"
                                                         << "frmSgecko"
                                                         << "txtGecko" << int(Qt::Key_Return);
        QTest::newRow("Sell, Enter on Sell") << "cmdSgecko"
                                             << "frmSgecko"
                                             << "cmdOK" << int(Qt::Key_Return);
    }

    void aFailedTradeLeavesItsDialogActive() {
        QFETCH(QString, button);
        QFETCH(QString, dialogName);
        QFETCH(QString, focus);
        QFETCH(int, key);
        window->show();
        QWidget* dialog = open(qPrintable(button), qPrintable(dialogName));
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        type(dialog, "x");
        auto* focused = dialog->findChild<QWidget*>(focus);
        focused->setFocus(Qt::TabFocusReason);

        MessageBoxAnswerer answerer;
        QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(key));
        QCOMPARE(answerer.owners, QStringList{dialogName});
        QCOMPARE(answerer.appModal, QList<bool>{true});
        velmora::testing::settle();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(dialog->findChild<QLineEdit*>("txtGecko")->text(), QString("x"));
        QCOMPARE(caption("lblGeckov"), QString("12"));
    }

    void cancelAndEscapeCloseWithoutTrading() {
        QWidget* buy = open("cmdBgecko", "frmBgecko");
        type(buy, "9");
        buy->findChild<QPushButton*>("cmdCancel")->click();
        QWidget* sell = open("cmdSgecko", "frmSgecko");
        type(sell, "9");
        QTest::keyClick(sell->findChild<QLineEdit*>("txtGecko"), Qt::Key_Escape);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmBgecko"));
        QVERIFY(!visibleWindow("frmSgecko"));
        QCOMPARE(caption("lblMoney"), QString("700"));
        QCOMPARE(caption("lblGeckov"), QString("12"));
        QVERIFY(window->state().isOn(Switch::SellButton));

        buy = open("cmdBgecko", "frmBgecko");
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString());
    }

    void aTradeInTheOtherDialogIsNotUndone() {
        QWidget* buy = open("cmdBgecko", "frmBgecko");
        QWidget* sell = open("cmdSgecko", "frmSgecko");
        type(sell, "5");
        sell->findChild<QPushButton*>("cmdOK")->click(); // 700 + 50
        type(buy, "2");
        buy->findChild<QPushButton*>("cmdOK")->click(); // 750 - 12
        QCOMPARE(caption("lblMoney"), QString("738"));
        QCOMPARE(caption("lblGeckov"), QString("9"));
        QCOMPARE(caption("lblGecko"), QString("5"));
    }

    void takesAtMostTwoCharacters() {
        QWidget* buy = open("cmdBgecko", "frmBgecko");
        type(buy, "123");
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString("12"));
    }
};

QTEST_MAIN(TradeDialogsTest)
#include "TradeDialogsTest.moc"
