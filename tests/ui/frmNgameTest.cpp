#include "ui/frmNgame.h"

#include "../game/ScriptedRandom.h"
#include "UiTestSupport.h"
#include "game/MainState.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::ScriptedRandom;
using velmora::testing::visibleWindow;

class frmNgameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ScriptedRandom> random;
    std::unique_ptr<frmMain> window;

    QWidget* open() {
        random->push(velmora::testing::valueFor(7, 20));
        random->push(velmora::testing::valueFor(12, 20));
        velmora::testing::mainAction(*window, "mnuNgame")->trigger();
        return visibleWindow("frmNgame");
    }
    QString caption(const char* name) { return velmora::testing::mainCaption(*window, name); }

private slots:
    void init() {
        random = std::make_unique<ScriptedRandom>();
        window = std::make_unique<frmMain>(random.get());
    }
    void cleanup() {
        window.reset();
        velmora::testing::settle();
    }

    void opensWithItsDefaultsAtItsPlace() {
        QWidget* dialog = open();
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
            QWidget* dialog = open();
            dialog->findChild<QRadioButton*>(option)->click();
            QTest::keyClick(dialog->findChild<QLineEdit*>("txtEmail"), Qt::Key_Return);
            velmora::testing::settle();
            QVERIFY(!visibleWindow("frmNgame"));
            QCOMPARE(caption("lblMoney"), QString(money));
            QCOMPARE(caption("Label14"), QString("Velmora Inc."));
            QCOMPARE(caption("lblBvalue"), QString("7"));
            QCOMPARE(caption("lblSvalue"), QString("12"));
            QCOMPARE(caption("lblGeckov"), QString("0"));
            QVERIFY(velmora::testing::mainButton(*window, "cmdBgecko")->isEnabled());
            QVERIFY(!velmora::testing::mainButton(*window, "cmdSgecko")->isEnabled());
        }
    }

    void acceptsAnEmptyProfile() {
        QWidget* dialog = open();
        for (const char* name : {"txtCorpname", "txtBossname", "txtEmail"})
            dialog->findChild<QLineEdit*>(name)->clear();
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        for (const char* name : {"Label14", "Label15", "Label16"})
            QCOMPARE(caption(name), QString());
    }

    // No length limit: a 40000-character text, pasted as a player would, reaches the
    // main window unchanged.
    void takesAProfileTextOfAnyLength_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("field");
        QTest::newRow("corporation name") << "txtCorpname"
                                          << "Label14";
        QTest::newRow("boss name") << "txtBossname"
                                   << "Label15";
        QTest::newRow("e-mail") << "txtEmail"
                                << "Label16";
    }

    void takesAProfileTextOfAnyLength() {
        QFETCH(QString, box);
        QFETCH(QString, field);
        QString text;
        for (int i = 0; text.size() < 40000; ++i)
            text += QString::number(i) + ' ';
        text.truncate(39999);
        text += 'z';
        QWidget* dialog = open();
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* edit = dialog->findChild<QLineEdit*>(box);
        edit->setFocus();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), 40000);
        QCOMPARE(edit->text(), text);
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        QCOMPARE(caption(qPrintable(field)), text);
    }

    void cancelChangesNothingAndTheNextOpeningHasTheDefaultsAgain() {
        window->state().setText(Field::Money, "321");
        window->state().setSwitch(Switch::EndTurnButton, true);
        QWidget* dialog = open();
        dialog->findChild<QLineEdit*>("txtCorpname")->setText("Other");
        dialog->findChild<QRadioButton*>("optHard")->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmNgame"));
        QCOMPARE(velmora::testing::topLevelCount("frmNgame"), 0);
        QCOMPARE(caption("lblMoney"), QString("321"));
        QVERIFY(window->state().isOn(Switch::EndTurnButton));
        QCOMPARE(random->reseeds, 0);

        dialog = open();
        QCOMPARE(dialog->findChild<QLineEdit*>("txtCorpname")->text(), QString("Velmora Inc."));
        QVERIFY(dialog->findChild<QRadioButton*>("optEasy")->isChecked());
    }

    void okSwitchesEndTurnOff() {
        window->state().setSwitch(Switch::EndTurnButton, true);
        window->state().setSwitch(Switch::EndTurnMenuItem, true);
        open()->findChild<QPushButton*>("cmdNgokbtn")->click();
        QVERIFY(!velmora::testing::mainButton(*window, "endturn")->isEnabled());
        QVERIFY(!velmora::testing::mainAction(*window, "endturnmenu")->isEnabled());
    }

    void focusMovesThroughTheDifficultyGroupAsOneStop() {
        QWidget* dialog = open();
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
        QWidget* dialog = open();
        dialog->findChild<QLineEdit*>("txtBossname")->setText("Someone");
        QWidget* again = open();
        QCOMPARE(again, dialog);
        QCOMPARE(again->findChild<QLineEdit*>("txtBossname")->text(), QString("Someone"));
    }
};

QTEST_MAIN(frmNgameTest)
#include "frmNgameTest.moc"
