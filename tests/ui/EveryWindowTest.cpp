// SPDX-License-Identifier: GPL-3.0-or-later
// What holds for every window of tests/forms.table, so that a window added to the program
// is checked as soon as it is added to the table, and the table as soon as a menu opens it.
#include "FormTable.h"
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QMenu>
#include <QtTest>

using velmora::testing::FormRow;
using velmora::testing::formTable;

class EveryWindowTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

    void switchEverythingOn() {
        for (velmora::Switch s : velmora::kAllSwitches)
            fixture.state().setSwitch(s, true);
    }

    // The program's visible top-level windows other than the main window and menus.
    static QStringList openWindows() {
        QStringList names;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && !qobject_cast<QMenu*>(widget) &&
                widget->objectName() != "frmMain")
                names << widget->objectName();
        return names;
    }

private slots:
    void init() {
        fixture.start();
        switchEverythingOn();
        fixture.window().show();
    }
    void cleanup() { fixture.stop(); }

    void opensFromItsMenuItemAtItsPlaceWithItsTitle_data() {
        QTest::addColumn<QString>("form");
        for (const FormRow& row : formTable())
            if (!row.menuItem.isEmpty())
                QTest::newRow(qPrintable(row.name)) << row.form;
    }
    void opensFromItsMenuItemAtItsPlaceWithItsTitle() {
        QFETCH(QString, form);
        const FormRow& row = velmora::testing::formRow(form);
        QWidget* window = fixture.openForm(form);
        QVERIFY2(window, "its menu item shows no window of that name");
        QVERIFY2(row.place, "a dialog has a place of its own");
        QCOMPARE(window->geometry(), *row.place);
        QCOMPARE(window->windowTitle(), row.title);
        QCOMPARE(openWindows(), QStringList{form});
    }

    // A window that a menu item opens and the table leaves out would go untested.
    void everyWindowAMenuItemOpensIsInTheTable() {
        velmora::testing::MessageBoxAnswerer answerer;
        for (int i = 0; i < 8; ++i) // the end of a turn draws too
            fixture.random().push(0.5f);
        const QStringList known = velmora::testing::formNames();
        for (QAction* item : fixture.window().menuBar()->findChildren<QAction*>()) {
            // Exit ends the program; a submenu's own action opens no window.
            if (item->objectName() == "mnuExit" || item->menu() || item->isSeparator() ||
                !item->isEnabled())
                continue;
            item->trigger();
            velmora::testing::settle();
            for (const QString& opened : openWindows())
                QVERIFY2(known.contains(opened),
                         qPrintable(QString("%1 opens %2, which tests/forms.table leaves out")
                                        .arg(item->objectName(), opened)));
        }
    }

    // Whatever window is open, closing the main window frees each once, before the state
    // they show: a fault there stops the test program at once with its cause.
    void closingTheMainWindowFreesEveryWindowItOpened() {
        for (const QString& form : velmora::testing::formNames())
            QVERIFY2(fixture.openForm(form), qPrintable(form));
        QCOMPARE(openWindows().size(), velmora::testing::formNames().size());
        fixture.stop();
        for (const QString& form : velmora::testing::formNames())
            QCOMPARE(velmora::testing::topLevelCount(form), 0);
        fixture.start();
    }
};

QTEST_MAIN(EveryWindowTest)
#include "EveryWindowTest.moc"
