// SPDX-License-Identifier: GPL-3.0-or-later
#include "BuyGecko.h"
#include "MainControls.h"
#include "MainState.h"
#include "MainWindowFixture.h"
#include "RuntimeError.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>
#include <random>

using velmora::Field;
using velmora::Switch;
using velmora::testing::MessageBoxAnswerer;

namespace {

// A generator that never runs dry, so that any number of ends of turn can be played.
class EndlessRandom final : public velmora::RandomSource {
public:
    // A given seed yields the same draws on every run, so a failing step can be reached again.
    explicit EndlessRandom(unsigned seed) : engine_(seed) {}
    // Left empty so that a reseed by the game cannot change the sequence set by the constructor's
    // seed.
    void reseed() override {}
    float next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace

// One test plays at random across all windows and checks the same rules after each step; the other
// compares the Buy dialog with a direct call of BuyGecko for a list of texts.
class RandomPlayWindowsTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;
    // Chooses the player's actions. It is separate from the game's own draws, so the two sequences
    // do not disturb each other.
    std::mt19937 rng{20261221};
    // Both ends of the distribution are included, hence count - 1. The count must be at least 1,
    // or the range would be invalid.
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }

    // Every visible top-level widget counts, not just the forms in the table.
    QList<QWidget*> openWindows() {
        QList<QWidget*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                open << widget;
        return open;
    }

    void randomAction(frmMain& window) {
        const QList<QWidget*> open = openWindows();
        QWidget* target = open.at(pick(static_cast<int>(open.size())));
        // A failed QVERIFY leaves only this method; the loop that calls it asks
        // currentTestFailed() to find out.
        QVERIFY(velmora::testing::activate(target));
        // Eight equally likely choices: 0 to 6 have their own case, and 7 falls to the default.
        switch (pick(8)) {
        case 0: { // a function key on the main window
            const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,
                                    Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};
            QVERIFY(velmora::testing::activate(&window));
            QTest::keyClick(&window, keys[pick(6)]);
            break;
        }
        case 1: { // an enabled menu item, as chosen from the menu
            QList<QAction*> items;
            // Entries that only open a submenu and separators are skipped, as they carry no
            // command. mnuExit is the one command left out by name.
            for (QAction* action : window.menuBar()->findChildren<QAction*>())
                if (action->isEnabled() && !action->menu() && !action->isSeparator() &&
                    action->objectName() != "mnuExit")
                    items << action;
            items.at(pick(static_cast<int>(items.size())))->trigger();
            break;
        }
        case 2: { // any button of any open window; disabled ones ignore the click
            const auto buttons = target->findChildren<QPushButton*>();
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons.at(pick(static_cast<int>(buttons.size()))),
                                  Qt::LeftButton);
            break;
        }
        case 3: { // typing into a quantity or profile box
            const auto boxes = target->findChildren<QLineEdit*>();
            if (boxes.isEmpty())
                break;
            QLineEdit* box = boxes.at(pick(static_cast<int>(boxes.size())));
            // Cleared first, so that the box holds just the chosen text; the empty string then
            // leaves an empty box.
            box->clear();
            const char* texts[] = {"1", "12", "99", "-5", ".5", "x", " ", "", "0", "50", "é"};
            // The argument must match the number of entries in texts, now 11.
            const QString text = QString::fromUtf8(texts[pick(11)]);
            // QtTest types Latin letters only; others arrive as an input method would put them.
            if (text == QString::fromUtf8("é"))
                box->insert(text);
            else
                QTest::keyClicks(box, text);
            break;
        }
        case 4:
            QTest::keyClick(target, Qt::Key_Return);
            break;
        case 5:
            QTest::keyClick(target, Qt::Key_Escape);
            break;
        case 6: {
            const Qt::Key letters[] = {Qt::Key_B, Qt::Key_S, Qt::Key_E};
            QVERIFY(velmora::testing::activate(&window));
            QTest::keyClick(&window, letters[pick(3)], Qt::AltModifier);
            break;
        }
        default:
            // Tab moves the focus within the window, so that later steps start from different
            // controls.
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        }
        velmora::testing::settle();
    }

    // The rules that hold after any step: no form is open twice, each label shows the text in the
    // state, each of the three buttons is enabled just when its switch is on, and Profit stays
    // "0". A change that writes Profit during play must change the last check.
    void expectConsistent(frmMain& window) {
        for (const QString& form : velmora::testing::formNames())
            QVERIFY2(velmora::testing::topLevelCount(form) <= 1, qPrintable(form));
        for (const auto& [field, name] : MainControls::kFields)
            QCOMPARE(velmora::testing::mainCaption(window, name).toStdString(),
                     window.state().text(field));
        for (Switch button : {Switch::BuyButton, Switch::SellButton, Switch::EndTurnButton})
            QCOMPARE(velmora::testing::mainButton(window, MainControls::controlName(button))
                         ->isEnabled(),
                     window.state().isOn(button));
        QCOMPARE(window.state().text(Field::Profit), std::string("0"));
    }

private slots:
    // Runs after the random play too, which never starts the fixture; there is then no window to
    // destroy.
    void cleanup() { fixture.stop(); }

    // Random play brings its own window, on draws that never run dry.
    void randomPlayAcrossAllWindowsStaysConsistent() {
        // Must be alive for the whole run: a message box left unanswered would stop the loop.
        MessageBoxAnswerer answerer;
        // Declared before the window, which keeps a pointer to it, so that it is destroyed after
        // the window even when a check returns early.
        EndlessRandom random(7);
        auto window = std::make_unique<frmMain>(&random);
        window->show();
        // Hidden top-level widgets count as well. The number is taken once the window is shown and
        // before any dialog is opened.
        const int baseline = static_cast<int>(QApplication::topLevelWidgets().size());
        QSet<QString> seen;
        for (int step = 0; step < 3000; ++step) {
            randomAction(*window);
            // Looked at once per step, after the action, so a window that opens and closes within
            // a step is not counted as seen.
            for (QWidget* open : openWindows())
                seen << open->objectName();
            expectConsistent(*window);
            // Checks that fail inside the helpers do not end this method, so it stops here and
            // reports the step at which play went wrong.
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("after step %1").arg(step)));
        }
        // Every window was reached, several at once, and boxes were answered.
        for (const QString& form : velmora::testing::formNames())
            QVERIFY2(seen.contains(form), qPrintable(form));
        QVERIFY(!answerer.texts.isEmpty());

        // Closing every dialog leaves no widget behind but the hidden How to play window.
        for (const QString& form : velmora::testing::formNames())
            if (QWidget* open = velmora::testing::visibleWindow(form))
                QTest::keyClick(open, Qt::Key_Escape);
        velmora::testing::settle();
        QVERIFY(static_cast<int>(QApplication::topLevelWidgets().size()) <= baseline + 1);
        // Destroying the main window must take every form with it, including those that are only
        // hidden.
        window.reset();
        velmora::testing::settle();
        for (const QString& form : velmora::testing::formNames())
            QCOMPARE(velmora::testing::topLevelCount(form), 0);
    }

    // Whether a text fails by the rules themselves, on the turn the dialog trades in.
    static bool failsByTheRules(const QString& text, velmora::MainState& expected) {
        // The same money, stock and price as the dialog test sets. The caller's state also keeps
        // what BuyGecko leaves in it, which that test then compares with the window's state.
        expected.setText(Field::Money, "700");
        expected.setText(Field::Stock, "8");
        try {
            velmora::BuyGecko(expected, text.toStdString(), "7");
        } catch (const velmora::RuntimeError&) {
            return true;
        }
        return false;
    }

    void theBuyDialogTradesExactlyAsTheRulesOnASampleOfTexts_data() {
        QTest::addColumn<QString>("text");
        const char* texts[] = {"",  " ",  "5", "12", "99", "-5", ".5", "2.", "+7",
                               "a", "1a", "é", "٣",  " 9", "9 ", "-.", "00"};
        int errors = 0;
        for (const char* text : texts) {
            velmora::MainState expected;
            // A failing text adds 1, since true converts to 1.
            errors += failsByTheRules(QString::fromUtf8(text), expected);
            // The quotes in the row name tell the empty text from a single space.
            QTest::addRow("\"%s\"", text) << QString::fromUtf8(text);
        }
        // The sample reaches the error path too.
        QVERIFY(errors > 0);
    }

    void theBuyDialogTradesExactlyAsTheRulesOnASampleOfTexts() {
        QFETCH(QString, text);
        MessageBoxAnswerer answerer;
        // Started here rather than in an init(), because the random play brings a window of its
        // own.
        fixture.start();
        auto& state = fixture.state();
        state.setText(Field::Money, "700");
        state.setText(Field::Stock, "8");
        state.setText(Field::BuyValue, "7");
        state.setSwitch(Switch::BuyButton, true);
        // A separate state that no window shows, so the expected result is worked out without the
        // dialog.
        velmora::MainState expected;
        const bool fails = failsByTheRules(text, expected);

        fixture.button(Switch::BuyButton)->click();
        QWidget* buy = velmora::testing::visibleWindow("frmBgecko");
        QVERIFY(buy);
        // Set directly instead of typed, so that characters without a key in QtTest, such as "٣",
        // arrive unchanged.
        buy->findChild<QLineEdit*>("txtGecko")->setText(text);
        buy->findChild<QPushButton*>("cmdOK")->click();
        velmora::testing::settle();
        // The dialog stays open just when the rules reject the text; a completed trade closes it.
        QCOMPARE(velmora::testing::visibleWindow("frmBgecko") != nullptr, fails);
        // Compared after failures too: a rejected text must leave the same money and stock as the
        // direct call does.
        QCOMPARE(state.text(Field::Money), expected.text(Field::Money));
        QCOMPARE(state.text(Field::Stock), expected.text(Field::Stock));
        QCOMPARE(answerer.texts.size(), fails ? 1 : 0);
    }
};

QTEST_MAIN(RandomPlayWindowsTest)
#include "RandomPlayWindowsTest.moc"
