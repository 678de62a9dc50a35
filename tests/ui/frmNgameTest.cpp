#include "ui/frmNgame.h"

#include "../game/ScriptedRandom.h"
#include "UiTestSupport.h"
#include "game/MainState.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::ScriptedRandom;
using velmora::testing::VisibleWindow;

class frmNgameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<frmMain> window;

    QWidget* Open() {
        random->Push(velmora::testing::ValueFor(7, 20));
        random->Push(velmora::testing::ValueFor(12, 20));
        velmora::testing::MainAction(*window, "mnuNgame")->trigger();
        return VisibleWindow("frmNgame");
    }
    QString Caption(const char* name) { return velmora::testing::MainCaption(*window, name); }

private slots:
    void init() {
        random = std::make_unique<ScriptedRandom>();
        window = std::make_unique<frmMain>(random.get());
    }
    void cleanup() {
        window.reset();
        velmora::testing::Settle();
    }

    void opensWithItsDefaultsAtItsPlace() {
        QWidget* dialog = Open();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("New Game..."));
        QCOMPARE(dialog->geometry(), QRect(236, 194, 342, 243));
        QCOMPARE(dialog->findChild<QLineEdit*>("txtCorpname")->text(), QString("Velmora Inc."));
        QCOMPARE(dialog->findChild<QLineEdit*>("txtBossname")->text(), QString("Dorvan Kale"));
        QVERIFY(dialog->findChild<QRadioButton*>("optEasy")->isChecked());
        QCOMPARE(dialog->focusWidget()->objectName(), QString("optEasy"));
        QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(),
                 QString("Fill the form to start the game."));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    void okStartsTheGameForEachDifficulty() {
        const std::tuple<const char*, const char*> cases[] = {
            {"optEasy", "1000"}, {"optMedium", "700"}, {"optHard", "500"}};
        for (const auto& [option, money] : cases) {
            QWidget* dialog = Open();
            dialog->findChild<QRadioButton*>(option)->click();
            QTest::keyClick(dialog->findChild<QLineEdit*>("txtEmail"), Qt::Key_Return);
            velmora::testing::Settle();
            QVERIFY(!VisibleWindow("frmNgame"));
            QCOMPARE(Caption("lblMoney"), QString(money));
            QCOMPARE(Caption("Label14"), QString("Velmora Inc."));
            QCOMPARE(Caption("lblBvalue"), QString("7"));
            QCOMPARE(Caption("lblSvalue"), QString("12"));
            QCOMPARE(Caption("lblGeckov"), QString("0"));
            QVERIFY(velmora::testing::MainButton(*window, "cmdBgecko")->isEnabled());
            QVERIFY(!velmora::testing::MainButton(*window, "cmdSgecko")->isEnabled());
        }
    }

    void acceptsAnEmptyProfile() {
        QWidget* dialog = Open();
        for (const char* name : {"txtCorpname", "txtBossname", "txtEmail"})
            dialog->findChild<QLineEdit*>(name)->clear();
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        for (const char* name : {"Label14", "Label15", "Label16"})
            QCOMPARE(Caption(name), QString());
    }

    void cancelChangesNothingAndTheNextOpeningHasTheDefaultsAgain() {
        window->state().setText(Field::lblMoney, "321");
        window->state().setSwitch(Switch::endturn, true);
        QWidget* dialog = Open();
        dialog->findChild<QLineEdit*>("txtCorpname")->setText("Other");
        dialog->findChild<QRadioButton*>("optHard")->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
        velmora::testing::Settle();
        QVERIFY(!VisibleWindow("frmNgame"));
        QCOMPARE(velmora::testing::TopLevelCount("frmNgame"), 0);
        QCOMPARE(Caption("lblMoney"), QString("321"));
        QVERIFY(window->state().isOn(Switch::endturn));
        QCOMPARE(random->reseeds, 0);

        dialog = Open();
        QCOMPARE(dialog->findChild<QLineEdit*>("txtCorpname")->text(), QString("Velmora Inc."));
        QVERIFY(dialog->findChild<QRadioButton*>("optEasy")->isChecked());
    }

    void okSwitchesEndTurnOff() {
        window->state().setSwitch(Switch::endturn, true);
        window->state().setSwitch(Switch::endturnmenu, true);
        Open()->findChild<QPushButton*>("cmdNgokbtn")->click();
        QVERIFY(!velmora::testing::MainButton(*window, "endturn")->isEnabled());
        QVERIFY(!velmora::testing::MainAction(*window, "endturnmenu")->isEnabled());
    }

    void focusMovesThroughTheDifficultyGroupAsOneStop() {
        QWidget* dialog = Open();
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QStringList order{QApplication::focusWidget()->objectName()};
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, (QStringList{"optEasy", "cmdNgokbtn", "cmdNgcnclbtn", "txtCorpname",
                                     "txtBossname", "txtEmail", "optEasy"}));

        // The group's stop is its selected option.
        dialog->findChild<QRadioButton*>("optHard")->click();
        dialog->findChild<QLineEdit*>("txtEmail")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("optHard"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("optMedium"));
        QVERIFY(dialog->findChild<QRadioButton*>("optMedium")->isChecked());
    }

    void showingItAgainKeepsWhatWasTyped() {
        QWidget* dialog = Open();
        dialog->findChild<QLineEdit*>("txtBossname")->setText("Someone");
        QWidget* again = Open();
        QCOMPARE(again, dialog);
        QCOMPARE(again->findChild<QLineEdit*>("txtBossname")->text(), QString("Someone"));
    }
};

QTEST_MAIN(frmNgameTest)
#include "frmNgameTest.moc"
