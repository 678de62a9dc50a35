// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::MessageBoxAnswerer;
using velmora::testing::visibleWindow;

// Drives the buy and sell dialogs as a player would, through button clicks and key presses, and
// compares the resulting money, stock and outgoing captions of the main window. Each test starts
// from the same turn, opens a dialog through its button on the main window, types a quantity and
// confirms or cancels. Prices are expected to be the copies a dialog took when it opened, while
// money and stock are expected to follow the game. Failed input must leave the dialog open and the
// game unchanged.
class TradeDialogsTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests, but started and stopped around each one, so no trade carries over to
    // the next test or data row.
    velmora::testing::MainWindowFixture fixture;

    // A disabled button ignores click(), so the button's switch has to be on first. The window is
    // looked up by name straight after the click, without letting events run in between.
    QWidget* open(Switch button, const QString& dialog) {
        fixture.button(button)->click();
        return visibleWindow(dialog);
    }
    // The name must belong to a QLabel in the dialog, because the lookup result is used at once.
    static QString shown(QWidget* dialog, const char* name) {
        return dialog->findChild<QLabel*>(name)->text();
    }
    // Sends real key events, so the box's length limit applies, and the text is added to what the
    // box already holds.
    static void type(QWidget* dialog, const QString& text) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("txtGecko"), text);
    }

private slots:
    void init() {
        fixture.start();
        // Money 700, stock 12, buy price 6, sell price 10: the expected amounts in the tests below
        // follow from these.
        fixture.setTurn("700", "12", "6", "10");
        // The end-turn button is not switched on here; the buy test expects a purchase to leave it
        // enabled.
        for (Switch s :
             {Switch::BuyButton, Switch::SellButton, Switch::BuyMenuItem, Switch::SellMenuItem})
            fixture.state().setSwitch(s, true);
    }
    void cleanup() { fixture.stop(); }

    void buyDialogCopiesAtLoadAndBuysOnEnter() {
        QWidget* buy = open(Switch::BuyButton, "frmBgecko");
        QVERIFY(buy);
        QCOMPARE(buy->windowTitle(), QString("Buy Gecko..."));
        QCOMPARE(buy->geometry(), *velmora::testing::formRow("frmBgecko").place);
        QCOMPARE(shown(buy, "lblMoney"), QString("700"));
        QCOMPARE(shown(buy, "lblGeckocost"), QString("6"));
        // The quantity box has the focus on opening, so a player can type at once.
        QCOMPARE(buy->focusWidget()->objectName(), QString("txtGecko"));
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->maxLength(), 2);

        type(buy, "5");
        // The key goes to the text box, not to the Buy button, so this covers confirming without
        // leaving the box.
        QTest::keyClick(buy->findChild<QLineEdit*>("txtGecko"), Qt::Key_Return);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmBgecko"));
        // Beyond not being visible, no top-level window of that name may be left once events have
        // run.
        QCOMPARE(velmora::testing::topLevelCount("frmBgecko"), 0);
        // 12 + 5 = 17 geckos, and 700 - 5 * 6 = 670 money.
        QCOMPARE(fixture.caption(Field::Stock), QString("17"));
        QCOMPARE(fixture.caption(Field::Money), QString("670"));
        QVERIFY(fixture.button(Switch::EndTurnButton)->isEnabled());
        // init() switched selling on, so it is the purchase that turned it off.
        QVERIFY(!fixture.button(Switch::SellButton)->isEnabled());
    }

    void sellDialogCopiesAtLoadAndSells() {
        QWidget* sell = open(Switch::SellButton, "frmSgecko");
        QVERIFY(sell);
        QCOMPARE(sell->windowTitle(), QString("Sell Gecko..."));
        QCOMPARE(sell->geometry(), *velmora::testing::formRow("frmSgecko").place);
        QCOMPARE(shown(sell, "lblMoney"), QString("700"));
        QCOMPARE(shown(sell, "lblGecko"), QString("12"));
        QCOMPARE(shown(sell, "lblGeckovalue"), QString("10"));
        type(sell, "5");
        sell->findChild<QPushButton*>("cmdOK")->click();
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmSgecko"));
        // 700 + 5 * 10 = 750; the 5 geckos sold leave the stock (12 - 5 = 7) and appear as
        // outgoing.
        QCOMPARE(fixture.caption(Field::Money), QString("750"));
        QCOMPARE(fixture.caption(Field::Stock), QString("7"));
        QCOMPARE(fixture.caption(Field::Outgoing), QString("5"));
    }

    void captionsAndTabOrder_data() {
        QTest::addColumn<Switch>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("captions"); // object name = text
        QTest::newRow("Buy") << Switch::BuyButton << "frmBgecko"
                             << QStringList{"Label1=Money:", "Label3=Gecko Cost:",
                                            "Label2=How much gecko..", "cmdOK=&Buy",
                                            "cmdCancel=&Cancel"};
        // Object names are matched with case, and the same name can stand for different labels:
        // Label1 is the money caption in Buy but the stock caption here.
        QTest::newRow("Sell") << Switch::SellButton << "frmSgecko"
                              << QStringList{"label12=Money:",
                                             "Label1=Gecko:",
                                             "Label2=Gecko sell value (per 10) :",
                                             "Label3=How much gecko to sell :",
                                             "cmdOK=&Sell",
                                             "cmdCancel=&Cancel"};
    }
    void captionsAndTabOrder() {
        QFETCH(Switch, button);
        QFETCH(QString, dialog);
        QFETCH(QStringList, captions);
        QWidget* window = open(button, dialog);
        QVERIFY(window);
        for (const QString& caption : captions) {
            // Splits at the first equals sign: "cmdOK=&Buy" gives the name cmdOK and the text
            // &Buy. The ampersand marks the access key and is part of the comparison.
            const QString name = caption.section('=', 0, 0);
            QWidget* control = window->findChild<QWidget*>(name);
            QVERIFY2(control, qPrintable(name));
            // Reading the text as a property works for labels and buttons alike, without a cast to
            // either class.
            QCOMPARE(control->property("text").toString(), caption.section('=', 1));
        }
        QVERIFY(velmora::testing::activate(window));
        QVERIFY(QTest::qWaitForWindowActive(window));
        QStringList order{window->focusWidget()->objectName()};
        // Three Tabs visit the two buttons and return to the quantity box, which shows that the
        // order wraps round. The focus widget is asked for again on each pass, so each key goes
        // where the last one led.
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
            order << window->focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"txtGecko", "cmdOK", "cmdCancel", "txtGecko"}));
    }

    // A new turn may draw new values while a dialog is open: the trade keeps the price that
    // the dialog showed when it loaded.
    void tradesAtThePriceShownAtLoad_data() {
        QTest::addColumn<Switch>("button");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<Field>("price");
        QTest::addColumn<QString>("money");
        // 5 at the copied price 6 leaves 670; at the new price 9 it would leave 655.
        QTest::newRow("Buy at 6, not at the 9 drawn since")
            << Switch::BuyButton << "frmBgecko" << Field::BuyValue << "670";
        // 5 at the copied price 10 gives 750; at the new price 3 it would give 715.
        QTest::newRow("Sell at 10, not at the 3 drawn since")
            << Switch::SellButton << "frmSgecko" << Field::SellValue << "750";
    }
    void tradesAtThePriceShownAtLoad() {
        QFETCH(Switch, button);
        QFETCH(QString, dialog);
        QFETCH(Field, price);
        QFETCH(QString, money);
        QWidget* window = open(button, dialog);
        QVERIFY(window);
        // The price has to change after the dialog has opened, otherwise the dialog would load the
        // new one.
        fixture.state().setText(price, price == Field::BuyValue ? "9" : "3");
        type(window, "5");
        window->findChild<QPushButton*>("cmdOK")->click();
        velmora::testing::settle();
        QCOMPARE(fixture.caption(Field::Money), money);
    }

    void aFailedTradeShowsTheErrorAndStaysOpen_data() {
        QTest::addColumn<Switch>("button");
        QTest::addColumn<QString>("dialogName");
        QTest::newRow("Buy") << Switch::BuyButton << "frmBgecko";
        QTest::newRow("Sell") << Switch::SellButton << "frmSgecko";
    }

    void aFailedTradeShowsTheErrorAndStaysOpen() {
        QFETCH(Switch, button);
        QFETCH(QString, dialogName);
        // Must exist before the click: the texts are checked as soon as click() returns, so the
        // box has to be answered during it.
        MessageBoxAnswerer answerer;
        QWidget* dialog = open(button, dialogName);
        QVERIFY(dialog);
        type(dialog, "x");
        dialog->findChild<QPushButton*>("cmdOK")->click();
        QCOMPARE(answerer.texts, QStringList{"Unexpected error. Error address 13 : Type "
                                             "mismatch. Please insert number 1-99 only"});
        QCOMPARE(answerer.titles, QStringList{velmora::testing::kDesignTitle});
        velmora::testing::settle();
        // Compares pointers: the very same dialog has to be still open, not a new one of the same
        // name.
        QCOMPARE(visibleWindow(dialogName), dialog);
        QCOMPARE(dialog->findChild<QLineEdit*>("txtGecko")->text(), QString("x"));
        QCOMPARE(fixture.caption(Field::Money), QString("700"));
        QCOMPARE(fixture.caption(Field::Stock), QString("12"));

        // The player corrects the quantity and confirms again.
        dialog->findChild<QLineEdit*>("txtGecko")->setText("1");
        dialog->findChild<QPushButton*>("cmdOK")->click();
        velmora::testing::settle();
        QVERIFY(!visibleWindow(dialogName));
    }

    // The error box belongs to the dialog; once it is closed the dialog is the active
    // window again, the focus where it was and the quantity as typed.
    void aFailedTradeLeavesItsDialogActive_data() {
        QTest::addColumn<Switch>("button");
        QTest::addColumn<QString>("dialogName");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("Buy, Enter in the quantity box") << Switch::BuyButton << "frmBgecko"
                                                        << "txtGecko" << int(Qt::Key_Return);
        QTest::newRow("Buy, Space on Buy") << Switch::BuyButton << "frmBgecko"
                                           << "cmdOK" << int(Qt::Key_Space);
        QTest::newRow("Sell, Enter in the quantity box") << Switch::SellButton << "frmSgecko"
                                                         << "txtGecko" << int(Qt::Key_Return);
        QTest::newRow("Sell, Enter on Sell") << Switch::SellButton << "frmSgecko"
                                             << "cmdOK" << int(Qt::Key_Return);
    }

    void aFailedTradeLeavesItsDialogActive() {
        QFETCH(Switch, button);
        QFETCH(QString, dialogName);
        QFETCH(QString, focus);
        QFETCH(int, key);
        // This test checks window activation, so the main window that the dialog returns to is
        // shown as well.
        fixture.window().show();
        QWidget* dialog = open(button, dialogName);
        QVERIFY(velmora::testing::activate(dialog));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        type(dialog, "x");
        auto* focused = dialog->findChild<QWidget*>(focus);
        focused->setFocus(Qt::TabFocusReason);

        MessageBoxAnswerer answerer;
        // The key is sent to the window rather than to a widget, so Qt delivers it to whatever has
        // the focus, as with a real keyboard.
        QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(key));
        QCOMPARE(answerer.owners, QStringList{dialogName});
        QCOMPARE(answerer.appModal, QList<bool>{true});
        velmora::testing::settle();
        // Activation can arrive later through the event loop, so this waits for it before the
        // focus is compared.
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(dialog->findChild<QLineEdit*>("txtGecko")->text(), QString("x"));
        QCOMPARE(fixture.caption(Field::Stock), QString("12"));
    }

    void cancelAndEscapeCloseWithoutTrading() {
        QWidget* buy = open(Switch::BuyButton, "frmBgecko");
        type(buy, "9");
        buy->findChild<QPushButton*>("cmdCancel")->click();
        QWidget* sell = open(Switch::SellButton, "frmSgecko");
        type(sell, "9");
        QTest::keyClick(sell->findChild<QLineEdit*>("txtGecko"), Qt::Key_Escape);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmBgecko"));
        QVERIFY(!visibleWindow("frmSgecko"));
        QCOMPARE(fixture.caption(Field::Money), QString("700"));
        QCOMPARE(fixture.caption(Field::Stock), QString("12"));
        // A completed trade switches selling off, so a button that is still on also shows that
        // nothing was traded.
        QVERIFY(fixture.state().isOn(Switch::SellButton));

        // The 9 typed before cancelling must not reappear when the dialog is opened again.
        buy = open(Switch::BuyButton, "frmBgecko");
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString());
    }

    void aTradeInTheOtherDialogIsNotUndone() {
        QWidget* buy = open(Switch::BuyButton, "frmBgecko");
        // Both dialogs are opened before either trade, so Buy loaded while the money was still
        // 700.
        QWidget* sell = open(Switch::SellButton, "frmSgecko");
        type(sell, "5");
        sell->findChild<QPushButton*>("cmdOK")->click(); // 700 + 50
        type(buy, "2");
        buy->findChild<QPushButton*>("cmdOK")->click(); // 750 - 12
        // Had Buy worked from the 700 it loaded, the result would be 688 and the sale would be
        // lost. The stock is 12 - 5 + 2 = 9.
        QCOMPARE(fixture.caption(Field::Money), QString("738"));
        QCOMPARE(fixture.caption(Field::Stock), QString("9"));
        QCOMPARE(fixture.caption(Field::Outgoing), QString("5"));
    }

    // A trade in one dialog shows in the other, open dialog's money and stock, while each
    // price stays the copy taken at load, which the trade uses.
    void anOpenDialogShowsTheCurrentMoneyAndStock_data() {
        // Names the button of the dialog that trades; the other dialog is the one watched.
        QTest::addColumn<Switch>("trade");
        QTest::addColumn<QString>("money");
        QTest::addColumn<QString>("stock");
        QTest::newRow("a sale of 5 at 10, seen in Buy") << Switch::SellButton << "750"
                                                        << "7";
        QTest::newRow("a purchase of 5 at 6, seen in Sell") << Switch::BuyButton << "670"
                                                            << "17";
    }

    void anOpenDialogShowsTheCurrentMoneyAndStock() {
        QFETCH(Switch, trade);
        QFETCH(QString, money);
        QFETCH(QString, stock);
        MessageBoxAnswerer answerer;
        QWidget* buy = open(Switch::BuyButton, "frmBgecko");
        QWidget* sell = open(Switch::SellButton, "frmSgecko");
        // New prices in the game change neither dialog's copy.
        fixture.state().setText(Field::BuyValue, "9");
        // With these prices a sale of 5 would give 800 and a purchase 655, so the expected 750 and
        // 670 can only come from the loaded copies.
        fixture.state().setText(Field::SellValue, "20");
        QWidget* trading = trade == Switch::SellButton ? sell : buy;
        QWidget* watching = trade == Switch::SellButton ? buy : sell;
        type(trading, "5");
        trading->findChild<QPushButton*>("cmdOK")->click();
        // No error box may have appeared, so the amounts below come from a trade that went
        // through.
        QCOMPARE(answerer.texts, QStringList());
        QCOMPARE(fixture.caption(Field::Money), money);
        QCOMPARE(fixture.caption(Field::Stock), stock);

        // Read without letting events run first, so the label must be up to date by the time the
        // click returns.
        QCOMPARE(shown(watching, "lblMoney"), money);
        if (watching == sell) {
            QCOMPARE(shown(sell, "lblGecko"), stock);
            QCOMPARE(shown(sell, "lblGeckovalue"), QString("10"));
        } else {
            QCOMPARE(shown(buy, "lblGeckocost"), QString("6"));
        }
    }

    // Typing 123 leaves 12: the third key is dropped and does not replace an earlier digit.
    void takesAtMostTwoCharacters() {
        QWidget* buy = open(Switch::BuyButton, "frmBgecko");
        type(buy, "123");
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString("12"));
    }
};

// Supplies main() with an application object. The moc include after it is needed because the
// Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TradeDialogsTest)
#include "TradeDialogsTest.moc"
