// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told when a command changes the game: one notification per
// command, each value with its caption, and a refused command said by its name.
#include "Announcer.h"
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <utility>

using velmora::Field;
using velmora::Switch;
using velmora::testing::valueFor;
using velmora::testing::visibleWindow;

namespace {

// Every announcement the main window made, in order.
QStringList heard;

// Types a quantity into the open trade dialog and confirms it, as a player would.
void trade(const char* form, const char* quantity) {
    QWidget* dialog = visibleWindow(form);
    QVERIFY(dialog);
    auto* box = dialog->findChild<QLineEdit*>("txtGecko");
    QTest::keyClicks(box, quantity);
    dialog->findChild<QPushButton*>("cmdOK")->click();
}

// What had been said as each of a sequence of events reached its object, the first time and
// in the order given. It filters the whole application, as the accessibility bridge does.
class HeardAt : public QObject {
public:
    explicit HeardAt(QList<std::pair<QObject*, QEvent::Type>> moments)
        : moments_(std::move(moments)) {
        qApp->installEventFilter(this);
    }
    bool reached(qsizetype moment) const { return moment < heard_.size(); }
    QStringList at(qsizetype moment) const { return heard_.value(moment); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (heard_.size() < moments_.size() &&
            moments_.at(heard_.size()) == std::pair{watched, event->type()})
            heard_ << heard;
        return false;
    }

private:
    QList<std::pair<QObject*, QEvent::Type>> moments_;
    QList<QStringList> heard_;
};

} // namespace

class SpokenChangesTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

    // Lets the command's own events run, the zero-delay report among them.
    static void settleCommand() {
        velmora::testing::settle();
        QTest::qWait(20);
    }

    // A turn with 700 money, 12 geckos at 12 each and every command on, nothing said yet.
    void startTurnWithEveryCommandOn(const char* sellValue) {
        fixture.setTurn("700", "12", "12", sellValue);
        for (Switch s : velmora::kAllSwitches)
            fixture.state().setSwitch(s, true);
        settleCommand();
        heard.clear();
    }

private slots:
    void init() {
        fixture.start();
        fixture.showActive();
        connect(Announcer::of(&fixture.window()), &Announcer::said,
                [](const QString& text) { heard << text; });
        settleCommand();
        heard.clear();
    }
    void cleanup() { fixture.stop(); }

    void aNewGameSaysTheStartingValues() {
        fixture.random().push(valueFor(12, 20));
        fixture.random().push(valueFor(5, 20));
        QWidget* dialog = fixture.openForm("frmNgame");
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>("optMedium")->click();
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        settleCommand();
        // The outgoing geckos were 0 and stay 0: not said.
        QCOMPARE(heard, QStringList{"Money 700, Gecko stock 0, Buy value 12, Sell value 5. "
                                    "Buy Gecko available."});
        // Said as the one kind of object Orca speaks when it shows, and never shown on screen.
        QStringList notified;
        for (QWidget* notice : fixture.window().findChildren<QWidget*>("announcement")) {
            QVERIFY(!notice->isVisible());
            QAccessibleInterface* node = QAccessible::queryAccessibleInterface(notice);
            QCOMPARE(int(node->role()), int(QAccessible::Notification));
            if (!node->text(QAccessible::Name).isEmpty())
                notified << node->text(QAccessible::Name);
        }
        QCOMPARE(notified, heard);
    }

    // Each command says the values it wrote, once, and no value it left alone; then the
    // commands it switched on or off.
    void aCommandSaysWhatItChanged_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("said");
        QTest::newRow("purchase of 10 at 12") << "buy 10"
                                              << "Money 580, Gecko stock 22. "
                                                 "Sell Gecko unavailable.";
        QTest::newRow("purchase of 0") << "buy 0"
                                       << "Money 700, Gecko stock 12. Sell Gecko unavailable.";
        QTest::newRow("sale of 3 at 5") << "sell 3"
                                        << "Money 715, Gecko stock 9, Outgoing Gecko 3. "
                                           "Sell Gecko unavailable, End Turn unavailable.";
        QTest::newRow("end of turn") << "end"
                                     << "Gecko stock 10, Buy value 7, Sell value 9. "
                                        "End Turn unavailable.";
    }
    void aCommandSaysWhatItChanged() {
        QFETCH(QString, command);
        QFETCH(QString, said);
        startTurnWithEveryCommandOn("5");
        const QStringList words = command.split(' ');
        if (words[0] == "buy") {
            QVERIFY(fixture.openForm("frmBgecko"));
            trade("frmBgecko", qPrintable(words[1]));
        } else if (words[0] == "sell") {
            QVERIFY(fixture.openForm("frmSgecko"));
            trade("frmSgecko", qPrintable(words[1]));
        } else {
            for (int draw : {7, 9})
                fixture.random().push(valueFor(draw, 20));
            fixture.random().push(valueFor(2, 10));
            fixture.button(Switch::EndTurnButton)->click();
        }
        settleCommand();
        QCOMPARE(heard, QStringList{said});
    }

    // A reader reads a notification when it comes to the event, maybe after the next one:
    // two commands in a row each keep a notification of their own.
    void eachOfTwoCommandsInARowKeepsItsOwnNotification() {
        startTurnWithEveryCommandOn("5");
        QVERIFY(fixture.openForm("frmSgecko"));
        trade("frmSgecko", "2");
        settleCommand();
        QVERIFY(fixture.openForm("frmBgecko"));
        trade("frmBgecko", "1");
        settleCommand();
        QCOMPARE(heard.size(), 2);
        QVERIFY2(heard[0].startsWith("Money 710, Gecko stock 10, Outgoing Gecko 2."),
                 qPrintable(heard[0]));
        QVERIFY2(heard[1].startsWith("Money 698, Gecko stock 11."), qPrintable(heard[1]));
        QStringList notified;
        for (QWidget* notice : fixture.window().findChildren<QWidget*>("announcement"))
            if (const QString name =
                    QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name);
                !name.isEmpty())
                notified << name;
        for (const QString& said : heard)
            QVERIFY2(notified.contains(said), qPrintable(said + " is in no notification"));
    }

    // A box that follows no write (a failed save) is not preceded by an empty notification.
    void aBoxAfterNoWriteSaysNothingBeforeIt() {
        velmora::testing::MessageBoxAnswerer answerer;
        fixture.window().showMessage("Unexpected error. Error address 76 : Path not found");
        settleCommand();
        QCOMPARE(answerer.texts.size(), 1);
        QCOMPARE(heard, QStringList());
    }

    // The values of the turn are said before the box that ends the game takes the focus, and
    // that the game is over once the box has closed, after the main window's activation and
    // before its focus.
    void theValuesComeBeforeTheBoxThatEndsTheGame() {
        fixture.setTurn("-200", "12", "12", "5");
        fixture.state().setSwitch(Switch::EndTurnButton, true);
        settleCommand();
        heard.clear();
        for (int draw : {3, 4})
            fixture.random().push(valueFor(draw, 20));
        fixture.random().push(valueFor(1, 10));
        QStringList heardWhenTheBoxOpened;
        QTimer answerer;
        answerer.setInterval(5);
        connect(&answerer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                heardWhenTheBoxOpened = heard;
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.start();
        QWidget* mainFocus = fixture.window().focusWidget();
        QVERIFY(mainFocus);
        const HeardAt moments{
            {{&fixture.window(), QEvent::WindowActivate}, {mainFocus, QEvent::FocusIn}}};
        fixture.button(Switch::EndTurnButton)->click();
        QTRY_VERIFY(moments.reached(1));
        settleCommand();
        const QString values{"Gecko stock 11, Buy value 3, Sell value 4. "
                             "Sell Gecko available, End Turn unavailable."};
        const QString gameOver{"Game over, every command unavailable."};
        QCOMPARE(heardWhenTheBoxOpened, QStringList{values});
        QCOMPARE(moments.at(0), QStringList{values});
        QCOMPARE(moments.at(1), (QStringList{values, gameOver}));
        QCOMPARE(heard, (QStringList{values, gameOver}));
        for (Switch s : velmora::kAllSwitches)
            QVERIFY(!fixture.state().isOn(s));
    }

    // The result of a dialog's command is said once the main window is active again: after
    // the activation, which the accessibility bridge reports from an application-wide event
    // filter (and a reader that cuts its speech for it would cut a result said before), and
    // before the focus that comes back, which a reader says after it.
    void theResultIsSaidBetweenActivationAndFocus_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("said");
        QTest::newRow("purchase") << "frmBgecko"
                                  << "Money 640, Gecko stock 17. Sell Gecko unavailable.";
        QTest::newRow("sale") << "frmSgecko"
                              << "Money 750, Gecko stock 7, Outgoing Gecko 5. "
                                 "Sell Gecko unavailable, End Turn unavailable.";
        QTest::newRow("new game") << "frmNgame"
                                  << "Money 1000, Gecko stock 0, Buy value 12, Sell value 5. "
                                     "Sell Gecko unavailable, End Turn unavailable.";
    }
    void theResultIsSaidBetweenActivationAndFocus() {
        QFETCH(QString, form);
        QFETCH(QString, said);
        startTurnWithEveryCommandOn("10");
        fixture.random().push(valueFor(12, 20));
        fixture.random().push(valueFor(5, 20));
        QWidget* dialog = fixture.openForm(form);
        QVERIFY(dialog);
        // A dialog's window counts as active while its owner is: wait for the dialog itself.
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QWidget* mainFocus = fixture.window().focusWidget();
        QVERIFY(mainFocus);
        const HeardAt moments{{{dialog, QEvent::Hide},
                               {&fixture.window(), QEvent::WindowActivate},
                               {mainFocus, QEvent::FocusIn}}};
        if (form == "frmNgame")
            dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        else
            trade(qPrintable(form), "5");
        QVERIFY(moments.reached(0));
        // The owner takes the focus back as the dialog hides, as a window manager gives it.
        QTRY_VERIFY(moments.reached(2));
        QCOMPARE(moments.at(0), QStringList());
        QCOMPARE(moments.at(1), QStringList());
        QCOMPARE(moments.at(2), QStringList{said});
        settleCommand();
        QCOMPARE(heard, QStringList{said});
    }

    // A result whose window is not given back, as when the player went to another program
    // before the dialog closed, is said all the same, once.
    void aResultIsSaidWhenNoActivationComes() {
        startTurnWithEveryCommandOn("10");
        QWidget* dialog = fixture.openForm("frmBgecko");
        QVERIFY(dialog);
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QWidget elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);
        trade("frmBgecko", "5");
        QVERIFY(!dialog->isVisible());
        settleCommand();
        QCOMPARE(heard, QStringList());
        const QStringList result{"Money 640, Gecko stock 17. Sell Gecko unavailable."};
        QTRY_COMPARE_WITH_TIMEOUT(heard, result, Announcer::kActivationWaitMs + 2000);
        fixture.window().activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), &fixture.window());
        settleCommand();
        QCOMPARE(heard, result);
    }

    // The access key of a switched-off button says the command is unavailable, and opens
    // nothing; once the button is on, the key presses it and nothing is said.
    void aRefusedAccessKeySaysTheCommandIsUnavailable_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("commandSwitch");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Alt+B") << int(Qt::Key_B) << int(Switch::BuyButton)
                               << "Buy Gecko unavailable now"
                               << "frmBgecko";
        QTest::newRow("Alt+S") << int(Qt::Key_S) << int(Switch::SellButton)
                               << "Sell Gecko unavailable now"
                               << "frmSgecko";
        QTest::newRow("Alt+E") << int(Qt::Key_E) << int(Switch::EndTurnButton)
                               << "End Turn unavailable now"
                               << "";
    }
    void aRefusedAccessKeySaysTheCommandIsUnavailable() {
        QFETCH(int, key);
        QFETCH(int, commandSwitch);
        QFETCH(QString, said);
        QFETCH(QString, opens);
        QVERIFY(!fixture.button(Switch(commandSwitch))->isEnabled());
        const std::string stockBefore = fixture.state().text(Field::Stock);
        QTest::keyClick(&fixture.window(), Qt::Key(key), Qt::AltModifier);
        settleCommand();
        QCOMPARE(heard, QStringList{said});
        if (!opens.isEmpty())
            QVERIFY(!visibleWindow(opens));
        QCOMPARE(fixture.state().text(Field::Stock), stockBefore);
        QCOMPARE(QApplication::activeWindow(), &fixture.window());

        heard.clear();
        fixture.setTurn("700", "12", "12", "5");
        fixture.state().setSwitch(Switch(commandSwitch), true);
        settleCommand();
        heard.clear();
        for (int draw : {7, 9})
            fixture.random().push(valueFor(draw, 20));
        fixture.random().push(valueFor(2, 10));
        QTest::keyClick(&fixture.window(), Qt::Key(key), Qt::AltModifier);
        settleCommand();
        QVERIFY(!heard.contains(said));
        if (!opens.isEmpty())
            QVERIFY(visibleWindow(opens));
        else
            QCOMPARE(fixture.state().text(Field::Stock), std::string("10"));
    }
};

QTEST_MAIN(SpokenChangesTest)
#include "SpokenChangesTest.moc"
