// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "MainControls.h"
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::MessageBoxAnswerer;
using velmora::testing::visibleWindow;

// Checks the main window from outside: a test puts texts and switches into the fixture's state,
// queues the random draws a turn will take, gives a command by button, menu or key, and reads the
// captions and enabled flags back. The draws have to be queued before the command, in the order
// buy value, sell value, loss. The tables in the _data slots feed the test of the same name, one
// run per row.
class frmMainTest : public QObject {
    Q_OBJECT

private:
    // One member serves the whole class, but init() starts it and cleanup() stops it around each
    // test function and each data row, so no state passes from one to the next.
    velmora::testing::MainWindowFixture fixture;

private slots:
    // The window is not shown as active here; a test that sends keys or reads the application's
    // focus calls showActive() itself.
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    // Restarts the fixture so that the time noted in before comes ahead of the load whose moment
    // the caption shows.
    void startsWithTheInitialStateAndEverySwitchOff() {
        const QDateTime before = QDateTime::currentDateTime();
        fixture.stop();
        fixture.start();
        // The business start is the load step's moment, in the system's short date and a
        // time of day with seconds.
        const QString start = fixture.caption(Field::BusinessStart);
        QVERIFY2(start.contains(QLocale::system().toString(before.date(), QLocale::ShortFormat)),
                 qPrintable(start));
        // The pattern is not anchored, so both 9:05:07 and 14:05:07 match, and an AM or PM after
        // the seconds does no harm.
        QVERIFY2(QRegularExpression("\\d:\\d\\d:\\d\\d").match(start).hasMatch(),
                 qPrintable(start));
        for (Switch button : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton})
            QVERIFY(!fixture.button(button)->isEnabled());
        for (Switch item : {Switch::SellMenuItem, Switch::BuyMenuItem, Switch::EndTurnMenuItem})
            QVERIFY(!fixture.menuItem(item)->isEnabled());
        frmMain& window = fixture.window();
        QCOMPARE(window.windowTitle(), velmora::testing::kDesignTitle);
        // Measured on the central widget, so the height of the menu bar, which depends on the
        // style, does not enter.
        QCOMPARE(window.centralWidget()->size(), QSize(424, 443));
        QVERIFY(!window.windowIcon().isNull());
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(window.windowIcon().availableSizes().contains(QSize(16, 16)));
    }

    // These are the values before any game is started, so the money is 0 and not one of the
    // starting amounts. An empty caption passes whether the label holds a null or an empty string,
    // as QString compares the two as equal.
    void startsWithTheInitialCaptions_data() {
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("caption");
        QTest::newRow("money") << Field::Money << "0";
        QTest::newRow("stock") << Field::Stock << "0";
        QTest::newRow("outgoing") << Field::Outgoing << "0";
        QTest::newRow("buy value") << Field::BuyValue << "0";
        QTest::newRow("sell value") << Field::SellValue << "0";
        QTest::newRow("profit") << Field::Profit << "0";
        QTest::newRow("corporation: empty") << Field::Corporation << QString();
        QTest::newRow("boss: empty") << Field::Boss << QString();
        QTest::newRow("e-mail: empty") << Field::Email << QString();
    }

    void startsWithTheInitialCaptions() {
        QFETCH(Field, field);
        QFETCH(QString, caption);
        QCOMPARE(fixture.caption(field), caption);
    }

    // Every caption that never changes, read from the control of that name.
    void hasTheDesignedCaptions_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        // The ampersands belong to the expected text: text() and title() return the caption with
        // its access key mark, not as it is drawn.
        const std::pair<const char*, const char*> rows[] = {
            {"Label1", "Gecko:"},
            {"Label8", "Corporation Name:"},
            {"Label9", "Boss Name:"},
            {"Label10", "E-mail:"},
            {"Label11", "Outgoing Gecko:"},
            {"Label12", "Profit:"},
            {"Label13", "Business start at:"},
            {"Label2", "Sell Value (every 1 of gecko)"},
            {"Label3", "Buy value (every 1 of gecko)"},
            {"Frame2", "Main"},
            {"Frame3", "Control"},
            {"Frame1", "Stock Graph"},
            {"cmdSgecko", "&Sell Gecko"},
            {"cmdBgecko", "&Buy Gecko"},
            {"endturn", "&End Turn"},
        };
        // The control's name is also the row's name, so a failure report tells which caption is
        // wrong.
        for (const auto& [control, caption] : rows)
            QTest::newRow(control) << control << caption;
    }
    void hasTheDesignedCaptions() {
        QFETCH(QString, control);
        QFETCH(QString, caption);
        // Looked up as a plain QWidget because the rows mix three kinds of control. The casts
        // below then choose between text() and title(), so a new row has to name a label, a group
        // box or a push button.
        QWidget* widget = fixture.window().centralWidget()->findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* label = qobject_cast<QLabel*>(widget))
            QCOMPARE(label->text(), caption);
        else if (auto* frame = qobject_cast<QGroupBox*>(widget))
            QCOMPARE(frame->title(), caption);
        else
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), caption);
    }

    void theMoneyTellsWhatItIsOnHover() {
        QCOMPARE(fixture.field(Field::Money)->toolTip(), QString("current money"));
    }

    // A row with "off" in its name expects the item disabled in a freshly started window. An empty
    // QKeySequence means that the item must have no shortcut at all.
    void hasTheDesignedMenus_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<bool>("enabled");
        // The three command items are named through their Switch, the same mapping the program
        // uses, while the other items have no Switch and are named by hand.
        const auto item = [](Switch commandSwitch) {
            return QString(MainControls::controlName(commandSwitch));
        };
        QTest::newRow("New Game, F2") << "mnuNgame"
                                      << "&New Game" << QKeySequence(Qt::Key_F2) << true;
        QTest::newRow("Open Game, F3, off") << "mnuOgame"
                                            << "&Open Game" << QKeySequence(Qt::Key_F3) << false;
        QTest::newRow("Save Game, F4, off") << "mnuSgame"
                                            << "&Save Game" << QKeySequence(Qt::Key_F4) << false;
        QTest::newRow("Exit, F9") << "mnuExit"
                                  << "E&xit" << QKeySequence(Qt::Key_F9) << true;
        QTest::newRow("Sell gecko, off")
            << item(Switch::SellMenuItem) << "Sell gecko.." << QKeySequence() << false;
        QTest::newRow("Buy gecko, off")
            << item(Switch::BuyMenuItem) << "Buy gecko.." << QKeySequence() << false;
        QTest::newRow("End turn, off")
            << item(Switch::EndTurnMenuItem) << "End turn.." << QKeySequence() << false;
        QTest::newRow("Speed, F5, off") << "mnuSpeed"
                                        << "&Speed" << QKeySequence(Qt::Key_F5) << false;
        QTest::newRow("Business Class, F6, off")
            << "mnuBclass"
            << "Business &Class" << QKeySequence(Qt::Key_F6) << false;
        QTest::newRow("How to play, F1") << "mnuHtp"
                                         << "&How to play" << QKeySequence(Qt::Key_F1) << true;
        QTest::newRow("About") << "mnuAbout"
                               << "&About" << QKeySequence() << true;
    }

    void hasTheDesignedMenus() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        QFETCH(bool, enabled);
        QAction* menuItem = fixture.action(qPrintable(name));
        // Checked before the first use, so that a missing item fails with its name instead of
        // ending the whole run.
        QVERIFY2(menuItem, qPrintable(name));
        QCOMPARE(menuItem->text(), text);
        QCOMPARE(menuItem->shortcut(), shortcut);
        QCOMPARE(menuItem->isEnabled(), enabled);
    }

    // The titles are compared as a list, so the order of the menus counts as well as their
    // wording.
    void hasTheDesignedMenuBar() {
        QVERIFY(fixture.action("horbar")->isSeparator());
        QStringList titles;
        for (QAction* menu : fixture.window().menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"&File", "&Control", "&Option", "&Help"}));
    }

    // The enabled keys come first, to show that keys do reach the window; without that, the
    // silence of F3 to F6 would prove nothing.
    void functionKeysOpenTheirWindowsAndDisabledOnesDoNothing() {
        fixture.showActive();
        frmMain* window = &fixture.window();
        QTest::keyClick(window, Qt::Key_F2);
        QVERIFY(visibleWindow("frmNgame"));
        // The New Game window has taken the activation, and a menu shortcut works only in the
        // active window. It stays open, which shows that it does not block the main window.
        QVERIFY(velmora::testing::activate(window));
        QTest::keyClick(window, Qt::Key_F1);
        QVERIFY(visibleWindow("frmHtp"));

        QVERIFY(velmora::testing::activate(window));
        // A QSignalSpy cannot be copied, as it is a QObject, so the list holds shared pointers.
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char* name : {"mnuOgame", "mnuSgame", "mnuSpeed", "mnuBclass"})
            spies << std::make_shared<QSignalSpy>(fixture.action(name), &QAction::triggered);
        // A marker that is neither the initial 0 nor a starting amount, so any command that
        // touched the money would be seen.
        fixture.state().setText(Field::Money, "1234");
        for (auto key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6})
            QTest::keyClick(window, key);
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(fixture.caption(Field::Money), QString("1234"));
    }

    // Exit must end the loop with code 0; the failsafe ends it with code 1, so a dead F9 fails the
    // test after five seconds instead of hanging it.
    void exitHasF9AndEndsTheEventLoop() {
        fixture.showActive();
        // Queued to run inside exec(): quitting before the loop has started would have no effect,
        // and the loop would then run until the failsafe.
        QTimer::singleShot(0, [this] { QTest::keyClick(&fixture.window(), Qt::Key_F9); });
        QTimer failsafe;
        failsafe.setSingleShot(true);
        bool timedOut = false;
        connect(&failsafe, &QTimer::timeout, [&] {
            timedOut = true;
            QCoreApplication::exit(1);
        });
        failsafe.start(5000);
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(!timedOut);
    }

    // The isMenuItem column is needed because buttons and menu items are looked up by different
    // fixture calls.
    void mirrorsEverySwitchInItsControl_data() {
        QTest::addColumn<Switch>("commandSwitch");
        QTest::addColumn<bool>("isMenuItem");
        QTest::newRow("Buy Gecko button") << Switch::BuyButton << false;
        QTest::newRow("Sell Gecko button") << Switch::SellButton << false;
        QTest::newRow("End Turn button") << Switch::EndTurnButton << false;
        QTest::newRow("Buy gecko menu item") << Switch::BuyMenuItem << true;
        QTest::newRow("Sell gecko menu item") << Switch::SellMenuItem << true;
        QTest::newRow("End turn menu item") << Switch::EndTurnMenuItem << true;
    }

    void mirrorsEverySwitchInItsControl() {
        QFETCH(Switch, commandSwitch);
        QFETCH(bool, isMenuItem);
        // On comes first because the switches start off: testing off first would pass even if the
        // control never followed its switch.
        for (bool on : {true, false}) {
            fixture.state().setSwitch(commandSwitch, on);
            const bool enabled = isMenuItem ? fixture.menuItem(commandSwitch)->isEnabled()
                                            : fixture.button(commandSwitch)->isEnabled();
            QCOMPARE(enabled, on);
        }
    }

    void mirrorsTheCorporationInItsLabel() {
        fixture.state().setText(Field::Corporation, "Corp");
        QCOMPARE(fixture.caption(Field::Corporation), QString("Corp"));
    }

    // Both keys are sent while their switches are off, then one of them again after its switch is
    // set, so the same key is seen to fail and to work.
    void accessKeysPressOnlyEnabledButtons() {
        fixture.showActive();
        frmMain* window = &fixture.window();
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
        // Long enough for a delayed, animated click to land, so that the absence of the dialogs
        // means the keys were ignored and not merely late.
        QTest::qWait(300);
        QVERIFY(!visibleWindow("frmBgecko"));
        QVERIFY(!visibleWindow("frmSgecko"));

        fixture.state().setSwitch(Switch::BuyButton, true);
        QTest::keyClick(window, Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(visibleWindow("frmBgecko"));
    }

    // At once, within the key press: no animated click that lands a tenth of a second later.
    void anAccessKeyPressesItsButtonAtOnce() {
        fixture.showActive();
        fixture.setTurn("700", "12", "5", "5");
        fixture.state().setSwitch(Switch::EndTurnButton, true);
        // The two draws of 0.5f set the new prices; the 0.0f loses one gecko, which takes the
        // stock from 12 to 11.
        fixture.random().push(0.5f);
        fixture.random().push(0.5f);
        fixture.random().push(0.0f);
        QTest::keyClick(&fixture.window(), Qt::Key_E, Qt::AltModifier);
        // A plain QVERIFY on purpose: QTRY_VERIFY would run the event loop and let a late click
        // pass.
        QVERIFY(!fixture.button(Switch::EndTurnButton)->isEnabled());
        QCOMPARE(fixture.caption(Field::Stock), QString("11"));
    }

    // Not loaded again: the price is still the copy taken at the first load, the typed
    // quantity is kept; the money follows the game all along.
    void showingALoadedDialogOnlyRaisesIt() {
        fixture.state().setText(Field::Money, "700");
        fixture.state().setText(Field::BuyValue, "6");
        fixture.state().setSwitch(Switch::BuyButton, true);
        fixture.button(Switch::BuyButton)->click();
        QWidget* buy = visibleWindow("frmBgecko");
        QVERIFY(buy);
        QTest::keyClicks(buy->findChild<QLineEdit*>("txtGecko"), "3");

        fixture.state().setText(Field::Money, "650");
        fixture.state().setText(Field::BuyValue, "9");
        // The action is enabled directly, leaving the game's switch alone, because trigger() does
        // nothing on an action that has been disabled.
        fixture.menuItem(Switch::BuyMenuItem)->setEnabled(true);
        fixture.menuItem(Switch::BuyMenuItem)->trigger();
        QCOMPARE(visibleWindow("frmBgecko"), buy);
        // The count includes hidden windows, so a second copy that was loaded but not shown would
        // be noticed too.
        QCOMPARE(velmora::testing::topLevelCount("frmBgecko"), 1);
        QCOMPARE(buy->findChild<QLabel*>("lblGeckocost")->text(), QString("6"));
        QCOMPARE(buy->findChild<QLabel*>("lblMoney")->text(), QString("650"));
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString("3"));
    }

    // Both ways of ending a turn give the same values, in the order the draws come.
    void endTurnFromTheButtonAndTheMenuGiveTheSameResult_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("End Turn button") << false;
        QTest::newRow("End turn menu item") << true;
    }

    // With 700 in money and geckos left, the turn ends in neither a win nor a bankruptcy, so no
    // message box opens and none has to be answered.
    void endTurnFromTheButtonAndTheMenuGiveTheSameResult() {
        QFETCH(bool, fromMenu);
        auto& state = fixture.state();
        state.setText(Field::Money, "700");
        state.setText(Field::Stock, "12");
        state.setSwitch(Switch::EndTurnButton, true);
        state.setSwitch(Switch::EndTurnMenuItem, true);
        // Prices run from 1 to 20: 0.42 x 20 is 8.4, giving 9, and 0.77 x 20 is 15.4, giving 16.
        // The loss runs from 1 to 10: 0.35 x 10 is 3.5, giving 4, so 12 geckos become 8.
        for (float r : {0.42f, 0.77f, 0.35f})
            fixture.random().push(r);
        if (fromMenu)
            fixture.menuItem(Switch::EndTurnMenuItem)->trigger();
        else
            fixture.button(Switch::EndTurnButton)->click();
        // Joined into one string so that a failure shows all five results together. After the turn
        // End Turn is off, and Sell gecko is on although the test never set it.
        const QString result =
            QStringList{fixture.caption(Field::BuyValue), fixture.caption(Field::SellValue),
                        fixture.caption(Field::Stock),
                        fixture.button(Switch::EndTurnButton)->isEnabled() ? "on" : "off",
                        fixture.menuItem(Switch::SellMenuItem)->isEnabled() ? "on" : "off"}
                .join('/');
        QCOMPARE(result, QString("9/16/8/off/on"));
    }

    // One turn is made to raise all the messages: 10000 is enough to win, and a loss larger than
    // the stock brings the cheating message. The boxes must come in this order, with the labels
    // already showing the new stock behind the first of them.
    void showsTheEndOfTurnMessagesOverTheNewValues() {
        MessageBoxAnswerer answerer;
        QStringList seenBehindBoxes;
        // Notes the stock caption whenever a box is open. The click below does not return until
        // the boxes are answered, so only a timer can look at the window in between.
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget())
                seenBehindBoxes << fixture.caption(Field::Stock);
        });
        // Faster than the answerer's 10 ms, so that the watcher gets its look before a box is
        // closed.
        watcher.start(1);
        auto& state = fixture.state();
        state.setText(Field::Money, "10000");
        state.setText(Field::Stock, "3");
        state.setSwitch(Switch::EndTurnButton, true);
        // A loss draw of 0.95 gives 0.95 x 10 = 9.5, so 10 geckos are lost and the stock goes from
        // 3 to -7.
        for (float r : {0.0f, 0.0f, 0.95f})
            fixture.random().push(r);
        fixture.button(Switch::EndTurnButton)->click();
        QCOMPARE(
            answerer.texts,
            (QStringList{"Congratulation! You have reached the game archive. You win the "
                         "prize, a package trip to Tanjung Veruda!!",
                         "GAME OVER", "You are cheating! You cannot sell more than you have."}));
        // QStringList(3, text) is a list of three equal entries, one for each box; the lists below
        // are built the same way.
        QCOMPARE(answerer.titles, QStringList(3, velmora::testing::kDesignTitle));
        QCOMPARE(answerer.appModal, QList<bool>(3, true));
        QCOMPARE(answerer.hadIcon, QList<bool>(3, false));
        QCOMPARE(answerer.buttonCount, QList<int>(3, 1));
        QCOMPARE(answerer.owners, QStringList(3, "frmMain"));
        // Has to come before first(), which must not be called on an empty list.
        QVERIFY(!seenBehindBoxes.isEmpty());
        QCOMPARE(seenBehindBoxes.first(), QString("-7"));
        for (Switch button : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton})
            QVERIFY(!fixture.button(button)->isEnabled());
    }

    // A money text that cannot be read gives one error box and does not stop the turn: the stock
    // still goes from 12 to 11, and no win or bankruptcy message follows.
    void reportsAMoneyTextThatIsNoNumberAndGoesOn() {
        MessageBoxAnswerer answerer;
        auto& state = fixture.state();
        state.setText(Field::Money, "lots");
        state.setText(Field::Stock, "12");
        state.setSwitch(Switch::EndTurnButton, true);
        for (float r : {0.0f, 0.0f, 0.0f})
            fixture.random().push(r);
        fixture.button(Switch::EndTurnButton)->click();
        QCOMPARE(answerer.texts, QStringList{"Unexpected error. Error address 13 : Type mismatch"});
        QCOMPARE(answerer.owners, QStringList{"frmMain"});
        QCOMPARE(fixture.caption(Field::Stock), QString("11"));
        QVERIFY(fixture.window().isEnabled());
    }

    // An access key presses its button at once, and the focus goes to the button, as a
    // click would put it there.
    void anAccessKeyTakesTheFocusToItsButton() {
        fixture.setTurn("700", "12", "6", "10");
        fixture.state().setSwitch(Switch::BuyButton, true);
        fixture.showActive();
        auto* emblem = fixture.window().findChild<QWidget*>("Picture1");
        // The focus starts on a control other than the button, so that its move can be seen.
        emblem->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), emblem);
        QTest::keyClick(&fixture.window(), Qt::Key_B, Qt::AltModifier);
        QVERIFY(velmora::testing::visibleWindow("frmBgecko"));
        // Asks the window for its own focus widget, not the application, because the newly opened
        // dialog now holds the application's focus.
        QCOMPARE(fixture.window().focusWidget(), fixture.button(Switch::BuyButton));
    }

    void keepsTheFocusOrderOfTheDesign() {
        auto& state = fixture.state();
        // Tab skips a disabled button, so all three have to be on for the full order to show.
        for (Switch s : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton})
            state.setSwitch(s, true);
        fixture.showActive();
        fixture.button(Switch::SellButton)->setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        // There are six stops, so the sixth Tab must come back to the Sell button; the list
        // therefore holds seven names, the first and last the same.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        const auto name = [](Switch button) { return MainControls::controlName(button); };
        QCOMPARE(order, (QStringList{name(Switch::SellButton), name(Switch::BuyButton), "Picture1",
                                     "Picture2(0)", "Picture2(1)", name(Switch::EndTurnButton),
                                     name(Switch::SellButton)}));
    }

    // The desktop's default font (which face its fonts give Qt's "Sans Serif") reaches no
    // pop-up: each menu, the overflow arrow's and the tool tips draw in DejaVu Sans 9 pt, regular.
    void drawsMenusAndToolTipsInTheirOwnFontWhateverTheDefault() {
        // The window started by init() is closed first, as the default font has to be in place
        // before the menus are built.
        fixture.stop();
        const QFont before = QApplication::font();
        // A failed check returns from the function at once; the guard puts the old font back even
        // then, so later tests do not run in the large serif.
        const auto restore = qScopeGuard([&before] { QApplication::setFont(before); });
        // Family, size and weight each differ from the expected font, so whichever of them leaked
        // through would fail its own check.
        QFont desktop(QStringLiteral("Liberation Serif"));
        desktop.setPointSizeF(14);
        desktop.setBold(true);
        QApplication::setFont(desktop);
        fixture.start();
        const QList<QMenu*> menus = fixture.window().menuBar()->findChildren<QMenu*>();
        QCOMPARE(menus.size(), 5); // the four menus and the overflow arrow's
        QList<std::pair<QString, QFont>> fonts{{"tool tips", QToolTip::font()}};
        for (QMenu* menu : menus) {
            // A widget that has not been shown may not have its final font yet; polishing settles
            // it without opening the menu.
            menu->ensurePolished(); // as before it is first drawn
            fonts.append({menu->objectName(), menu->font()});
        }
        for (const auto& [what, font] : fonts) {
            // QFontInfo tells which font was really matched, while QFont repeats what was asked
            // for. The test therefore needs DejaVu Sans installed on the machine.
            const QFontInfo drawn(font);
            QVERIFY2(drawn.family() == "DejaVu Sans", qPrintable(what + ": " + drawn.family()));
            QVERIFY2(drawn.pointSizeF() == 9, qPrintable(what));
            QVERIFY2(drawn.weight() == QFont::Normal && !drawn.italic(), qPrintable(what));
        }
    }
};

QTEST_MAIN(frmMainTest)
#include "frmMainTest.moc"
