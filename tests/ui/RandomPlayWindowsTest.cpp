#include "../game/ScriptedRandom.h"
#include "UiTestSupport.h"
#include "game/BuyGecko.h"
#include "game/MainState.h"
#include "game/RuntimeError.h"
#include "ui/frmMain.h"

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

const char* const kForms[] = {"frmNgame", "frmBgecko", "frmSgecko", "frmHtp", "frmAbout"};

// A generator that never runs dry, so that any number of ends of turn can be played.
class EndlessRandom final : public velmora::RandomSource {
public:
    explicit EndlessRandom(unsigned seed) : engine_(seed) {}
    void Reseed() override {}
    float Next() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace

class RandomPlayWindowsTest : public QObject {
    Q_OBJECT

private:
    std::mt19937 rng{20261221};
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }

    QList<QWidget*> OpenWindows() {
        QList<QWidget*> open;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible())
                open << widget;
        return open;
    }

    void RandomAction(frmMain& window) {
        const QList<QWidget*> open = OpenWindows();
        QWidget* target = open.at(Pick(static_cast<int>(open.size())));
        QApplication::setActiveWindow(target);
        switch (Pick(8)) {
        case 0: { // a function key on the main window
            const Qt::Key keys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3,
                                    Qt::Key_F4, Qt::Key_F5, Qt::Key_F6};
            QApplication::setActiveWindow(&window);
            QTest::keyClick(&window, keys[Pick(6)]);
            break;
        }
        case 1: { // an enabled menu item, as chosen from the menu
            QList<QAction*> items;
            for (QAction* action : window.menuBar()->findChildren<QAction*>())
                if (action->isEnabled() && !action->menu() && !action->isSeparator() &&
                    action->objectName() != "mnuExit")
                    items << action;
            items.at(Pick(static_cast<int>(items.size())))->trigger();
            break;
        }
        case 2: { // any button of any open window; disabled ones ignore the click
            const auto buttons = target->findChildren<QPushButton*>();
            if (!buttons.isEmpty())
                QTest::mouseClick(buttons.at(Pick(static_cast<int>(buttons.size()))),
                                  Qt::LeftButton);
            break;
        }
        case 3: { // typing into a quantity or profile box
            const auto boxes = target->findChildren<QLineEdit*>();
            if (boxes.isEmpty())
                break;
            QLineEdit* box = boxes.at(Pick(static_cast<int>(boxes.size())));
            box->clear();
            const char* texts[] = {"1", "12", "99", "-5", ".5", "x", " ", "", "0", "50", "é"};
            const QString text = QString::fromUtf8(texts[Pick(11)]);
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
            QApplication::setActiveWindow(&window);
            QTest::keyClick(&window, letters[Pick(3)], Qt::AltModifier);
            break;
        }
        default:
            QTest::keyClick(target, Qt::Key_Tab);
            break;
        }
        velmora::testing::Settle();
    }

    void ExpectConsistent(frmMain& window) {
        for (const char* form : kForms)
            QVERIFY2(velmora::testing::TopLevelCount(form) <= 1, form);
        const std::pair<Field, const char*> fields[] = {
            {Field::lblMoney, "lblMoney"},   {Field::lblGeckov, "lblGeckov"},
            {Field::lblGecko, "lblGecko"},   {Field::lblBvalue, "lblBvalue"},
            {Field::lblSvalue, "lblSvalue"}, {Field::lblProfit, "lblProfit"},
            {Field::Label14, "Label14"},     {Field::Label15, "Label15"},
            {Field::Label16, "Label16"},     {Field::Label19, "Label19"}};
        for (const auto& [field, name] : fields)
            QCOMPARE(velmora::testing::MainCaption(window, name).toStdString(),
                     window.state().text(field));
        const std::pair<Switch, const char*> buttons[] = {{Switch::cmdBgecko, "cmdBgecko"},
                                                          {Switch::cmdSgecko, "cmdSgecko"},
                                                          {Switch::endturn, "endturn"}};
        for (const auto& [commandSwitch, name] : buttons)
            QCOMPARE(velmora::testing::MainButton(window, name)->isEnabled(),
                     window.state().isOn(commandSwitch));
        QCOMPARE(window.state().text(Field::lblProfit), std::string("0"));
    }

private slots:
    void randomPlayAcrossAllWindowsStaysConsistent() {
        MessageBoxAnswerer answerer;
        EndlessRandom random(7);
        auto window = std::make_unique<frmMain>(&random);
        window->show();
        const int baseline = static_cast<int>(QApplication::topLevelWidgets().size());
        QSet<QString> seen;
        for (int step = 0; step < 3000; ++step) {
            RandomAction(*window);
            for (QWidget* open : OpenWindows())
                seen << open->objectName();
            ExpectConsistent(*window);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QString("after step %1").arg(step)));
        }
        // Every window was reached, several at once, and boxes were answered.
        for (const char* form : kForms)
            QVERIFY2(seen.contains(form), form);
        QVERIFY(!answerer.texts.isEmpty());

        // Closing every dialog leaves no widget behind but the hidden How to play window.
        for (const char* form : kForms)
            if (QWidget* open = velmora::testing::VisibleWindow(form))
                QTest::keyClick(open, Qt::Key_Escape);
        velmora::testing::Settle();
        QVERIFY(static_cast<int>(QApplication::topLevelWidgets().size()) <= baseline + 1);
        window.reset();
        velmora::testing::Settle();
        for (const char* form : kForms)
            QCOMPARE(velmora::testing::TopLevelCount(form), 0);
    }

    void theBuyDialogTradesExactlyAsTheRulesOnASampleOfTexts() {
        MessageBoxAnswerer answerer;
        velmora::testing::ScriptedRandom random;
        frmMain window(&random);
        int errors = 0;
        const char* texts[] = {"",  " ",  "5", "12", "99", "-5", ".5", "2.", "+7",
                               "a", "1a", "é", "٣",  " 9", "9 ", "-.", "00"};
        for (const char* text : texts) {
            auto& state = window.state();
            state.setText(Field::lblMoney, "700");
            state.setText(Field::lblGeckov, "8");
            state.setText(Field::lblBvalue, "7");
            state.setSwitch(Switch::cmdBgecko, true);
            velmora::MainState expected;
            expected.setText(Field::lblMoney, "700");
            expected.setText(Field::lblGeckov, "8");
            bool fails = false;
            try {
                velmora::BuyGecko(expected, QString::fromUtf8(text).toStdString(), "7");
            } catch (const velmora::RuntimeError&) {
                fails = true;
            }

            velmora::testing::MainButton(window, "cmdBgecko")->click();
            QWidget* buy = velmora::testing::VisibleWindow("frmBgecko");
            QVERIFY(buy);
            buy->findChild<QLineEdit*>("txtGecko")->setText(QString::fromUtf8(text));
            buy->findChild<QPushButton*>("cmdOK")->click();
            velmora::testing::Settle();
            QCOMPARE(velmora::testing::VisibleWindow("frmBgecko") != nullptr, fails);
            QCOMPARE(state.text(Field::lblMoney), expected.text(Field::lblMoney));
            QCOMPARE(state.text(Field::lblGeckov), expected.text(Field::lblGeckov));
            if (fails) {
                ++errors;
                buy->findChild<QPushButton*>("cmdCancel")->click();
                velmora::testing::Settle();
            }
        }
        QCOMPARE(answerer.texts.size(), errors);
        QVERIFY(errors > 0);
    }
};

QTEST_MAIN(RandomPlayWindowsTest)
#include "RandomPlayWindowsTest.moc"
