#include "ui/frmMain.h"

#include "../game/ScriptedRandom.h"
#include "UiTestSupport.h"
#include "game/MainState.h"

#include <QAction>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::MessageBoxAnswerer;
using velmora::testing::ScriptedRandom;
using velmora::testing::visibleWindow;

class frmMainTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<frmMain> window;

    QString caption(const char* name) { return velmora::testing::mainCaption(*window, name); }
    QPushButton* button(const char* name) { return velmora::testing::mainButton(*window, name); }
    QAction* action(const char* name) { return velmora::testing::mainAction(*window, name); }

    void showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

private slots:
    void init() {
        random = std::make_unique<ScriptedRandom>();
        window = std::make_unique<frmMain>(random.get());
    }
    void cleanup() {
        window.reset();
        velmora::testing::settle();
    }

    void startsWithTheInitialStateAndEverySwitchOff() {
        const QDateTime before = QDateTime::currentDateTime();
        window = std::make_unique<frmMain>(random.get());
        for (const char* name :
             {"lblMoney", "lblGeckov", "lblGecko", "lblBvalue", "lblSvalue", "lblProfit"})
            QCOMPARE(caption(name), QString("0"));
        for (const char* name : {"Label14", "Label15", "Label16"})
            QCOMPARE(caption(name), QString());
        // The business start is the load step's moment, in the system's short date and a
        // time of day with seconds.
        const QString start = caption("Label19");
        QVERIFY2(start.contains(QLocale::system().toString(before.date(), QLocale::ShortFormat)),
                 qPrintable(start));
        QVERIFY2(QRegularExpression("\\d:\\d\\d:\\d\\d").match(start).hasMatch(),
                 qPrintable(start));
        for (const char* name : {"cmdSgecko", "cmdBgecko", "endturn"})
            QVERIFY(!button(name)->isEnabled());
        for (const char* name : {"sellgeckomenu", "buygeckomenu", "endturnmenu"})
            QVERIFY(!action(name)->isEnabled());
        QCOMPARE(window->windowTitle(), QString("Velmora Trial Version 1.0"));
        QCOMPARE(window->centralWidget()->size(), QSize(424, 443));
        QVERIFY(!window->windowIcon().isNull());
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(window->windowIcon().availableSizes().contains(QSize(16, 16)));
    }

    void hasTheDesignedMenus() {
        struct Item {
            const char* name;
            const char* text;
            QKeySequence shortcut;
            bool enabled;
        };
        const Item items[] = {
            {"mnuNgame", "&New Game", Qt::Key_F2, true},
            {"mnuOgame", "&Open Game", Qt::Key_F3, false},
            {"mnuSgame", "&Save Game", Qt::Key_F4, false},
            {"mnuExit", "E&xit", Qt::Key_F9, true},
            {"sellgeckomenu", "Sell gecko..", {}, false},
            {"buygeckomenu", "Buy gecko..", {}, false},
            {"endturnmenu", "End turn..", {}, false},
            {"mnuSpeed", "&Speed", Qt::Key_F5, false},
            {"mnuBclass", "Business &Class", Qt::Key_F6, false},
            {"mnuHtp", "&How to play", Qt::Key_F1, true},
            {"mnuAbout", "&About", {}, true},
        };
        for (const Item& item : items) {
            QAction* menuItem = action(item.name);
            QVERIFY2(menuItem, item.name);
            QCOMPARE(menuItem->text(), QString(item.text));
            QCOMPARE(menuItem->shortcut(), item.shortcut);
            QCOMPARE(menuItem->isEnabled(), item.enabled);
        }
        QVERIFY(action("horbar")->isSeparator());
        QStringList titles;
        for (QAction* menu : window->menuBar()->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"&File", "&Control", "&Option", "&Help"}));
    }

    void functionKeysOpenTheirWindowsAndDisabledOnesDoNothing() {
        showActive();
        QTest::keyClick(window.get(), Qt::Key_F2);
        QVERIFY(visibleWindow("frmNgame"));
        QApplication::setActiveWindow(window.get());
        QTest::keyClick(window.get(), Qt::Key_F1);
        QVERIFY(visibleWindow("frmHtp"));

        QApplication::setActiveWindow(window.get());
        QList<std::shared_ptr<QSignalSpy>> spies;
        for (const char* name : {"mnuOgame", "mnuSgame", "mnuSpeed", "mnuBclass"})
            spies << std::make_shared<QSignalSpy>(action(name), &QAction::triggered);
        window->state().setText(Field::Money, "1234");
        for (auto key : {Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6})
            QTest::keyClick(window.get(), key);
        for (const auto& spy : spies)
            QCOMPARE(spy->count(), 0);
        QCOMPARE(caption("lblMoney"), QString("1234"));
    }

    void exitHasF9AndEndsTheEventLoop() {
        showActive();
        QTimer::singleShot(0, [this] { QTest::keyClick(window.get(), Qt::Key_F9); });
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

    void mirrorsEverySwitchInItsControl() {
        const std::pair<Switch, const char*> buttons[] = {{Switch::BuyButton, "cmdBgecko"},
                                                          {Switch::SellButton, "cmdSgecko"},
                                                          {Switch::EndTurnButton, "endturn"}};
        const std::pair<Switch, const char*> actions[] = {{Switch::BuyMenuItem, "buygeckomenu"},
                                                          {Switch::SellMenuItem, "sellgeckomenu"},
                                                          {Switch::EndTurnMenuItem, "endturnmenu"}};
        for (bool on : {true, false}) {
            for (const auto& [commandSwitch, name] : buttons) {
                window->state().setSwitch(commandSwitch, on);
                QCOMPARE(button(name)->isEnabled(), on);
            }
            for (const auto& [commandSwitch, name] : actions) {
                window->state().setSwitch(commandSwitch, on);
                QCOMPARE(action(name)->isEnabled(), on);
            }
        }
        window->state().setText(Field::Corporation, "Corp");
        QCOMPARE(caption("Label14"), QString("Corp"));
    }

    void accessKeysPressOnlyEnabledButtons() {
        showActive();
        QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
        QTest::keyClick(window.get(), Qt::Key_S, Qt::AltModifier);
        QTest::qWait(300);
        QVERIFY(!visibleWindow("frmBgecko"));
        QVERIFY(!visibleWindow("frmSgecko"));

        window->state().setSwitch(Switch::BuyButton, true);
        QTest::keyClick(window.get(), Qt::Key_B, Qt::AltModifier);
        QTRY_VERIFY(visibleWindow("frmBgecko"));
    }

    void showingALoadedDialogOnlyRaisesIt() {
        window->state().setText(Field::Money, "700");
        window->state().setSwitch(Switch::BuyButton, true);
        button("cmdBgecko")->click();
        QWidget* buy = visibleWindow("frmBgecko");
        QVERIFY(buy);
        QTest::keyClicks(buy->findChild<QLineEdit*>("txtGecko"), "3");

        window->state().setText(Field::Money, "650");
        action("buygeckomenu")->setEnabled(true);
        action("buygeckomenu")->trigger();
        QCOMPARE(visibleWindow("frmBgecko"), buy);
        QCOMPARE(velmora::testing::topLevelCount("frmBgecko"), 1);
        QCOMPARE(buy->findChild<QLabel*>("lblMoney")->text(), QString("700"));
        QCOMPARE(buy->findChild<QLineEdit*>("txtGecko")->text(), QString("3"));
    }

    void endTurnFromTheButtonAndTheMenuGiveTheSameResult() {
        QStringList results;
        for (bool fromMenu : {false, true}) {
            window = std::make_unique<frmMain>(random.get());
            auto& state = window->state();
            state.setText(Field::Money, "700");
            state.setText(Field::Stock, "12");
            state.setSwitch(Switch::EndTurnButton, true);
            state.setSwitch(Switch::EndTurnMenuItem, true);
            for (float r : {0.42f, 0.77f, 0.35f})
                random->push(r);
            if (fromMenu)
                action("endturnmenu")->trigger();
            else
                button("endturn")->click();
            results << QStringList{caption("lblBvalue"), caption("lblSvalue"), caption("lblGeckov"),
                                   button("endturn")->isEnabled() ? "on" : "off",
                                   action("sellgeckomenu")->isEnabled() ? "on" : "off"}
                           .join('/');
        }
        QCOMPARE(results.at(0), QString("9/16/8/off/on"));
        QCOMPARE(results.at(1), results.at(0));
    }

    void showsTheEndOfTurnMessagesOverTheNewValues() {
        MessageBoxAnswerer answerer;
        QStringList seenBehindBoxes;
        QTimer watcher;
        connect(&watcher, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget())
                seenBehindBoxes << caption("lblGeckov");
        });
        watcher.start(1);
        auto& state = window->state();
        state.setText(Field::Money, "10000");
        state.setText(Field::Stock, "3");
        state.setSwitch(Switch::EndTurnButton, true);
        for (float r : {0.0f, 0.0f, 0.95f})
            random->push(r);
        button("endturn")->click();
        QCOMPARE(
            answerer.texts,
            (QStringList{"Congratulation! You have reached the game archive. You win the "
                         "prize, a package trip to Tanjung Veruda!!",
                         "GAME OVER", "You are cheating! You cannot sell more than you have."}));
        QCOMPARE(answerer.titles, QStringList(3, "Velmora Trial Version 1.0"));
        QCOMPARE(answerer.appModal, QList<bool>(3, true));
        QCOMPARE(answerer.hadIcon, QList<bool>(3, false));
        QCOMPARE(answerer.buttonCount, QList<int>(3, 1));
        QCOMPARE(answerer.owners, QStringList(3, "frmMain"));
        QVERIFY(!seenBehindBoxes.isEmpty());
        QCOMPARE(seenBehindBoxes.first(), QString("-7"));
        for (const char* name : {"cmdSgecko", "cmdBgecko", "endturn"})
            QVERIFY(!button(name)->isEnabled());
    }

    void reportsAMoneyTextThatIsNoNumberAndGoesOn() {
        MessageBoxAnswerer answerer;
        auto& state = window->state();
        state.setText(Field::Money, "lots");
        state.setText(Field::Stock, "12");
        state.setSwitch(Switch::EndTurnButton, true);
        for (float r : {0.0f, 0.0f, 0.0f})
            random->push(r);
        button("endturn")->click();
        QCOMPARE(answerer.texts, QStringList{"Unexpected error. Error address 13 : Type mismatch"});
        QCOMPARE(answerer.owners, QStringList{"frmMain"});
        QCOMPARE(caption("lblGeckov"), QString("11"));
        QVERIFY(window->isEnabled());
    }

    void keepsTheFocusOrderOfTheDesign() {
        auto& state = window->state();
        for (Switch s : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton})
            state.setSwitch(s, true);
        showActive();
        button("cmdSgecko")->setFocus();
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"cmdSgecko", "cmdBgecko", "Picture1", "Picture2(0)",
                                     "Picture2(1)", "endturn", "cmdSgecko"}));
    }
};

QTEST_MAIN(frmMainTest)
#include "frmMainTest.moc"
