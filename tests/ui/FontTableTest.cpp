// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontTable.h"

#include "Controls.h"
#include "MainState.h"
#include "MainWindowFixture.h"
#include "frmMain.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using velmora::Switch;

// Every family the forms name is drawn in an installed family, so that captions measure as
// designed and no fallback list is built for a family no system has.
class FontTableTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void eachDesignFamilyIsDrawnInItsInstalledFamily_data() {
        QTest::addColumn<QString>("design");
        QTest::addColumn<QString>("installed");
        QTest::newRow("the forms' sans face") << "MS Sans Serif"
                                              << "Liberation Sans";
        QTest::newRow("the frame captions") << "Arial"
                                            << "Liberation Sans";
        QTest::newRow("the rules text") << "Times New Roman"
                                        << "Liberation Serif";
        QTest::newRow("the About title, no hand installed") << "Scribble"
                                                            << "Liberation Sans";
        QTest::newRow("a family the table does not know") << "Liberation Mono"
                                                          << "Liberation Mono";
    }
    void eachDesignFamilyIsDrawnInItsInstalledFamily() {
        QFETCH(QString, design);
        QFETCH(QString, installed);
        QCOMPARE(installedFamily(design), installed);
        QVERIFY2(QFontDatabase::hasFamily(installed), qPrintable(installed + " is not installed"));
        for (const bool bold : {false, true}) {
            const QFont font = designFont(design, 8.25, bold);
            QCOMPARE(font.families(), QStringList{installed});
            QCOMPARE(QFontInfo(font).family(), installed);
            QCOMPARE(QFontInfo(font).bold(), bold);
        }
    }

    // What each window really draws with: no caption of any form falls back to another face.
    // The menus' pop-ups are windows of their own, in the application's font.
    void everyControlOfEveryFormDrawsInAnInstalledFamily_data() {
        QTest::addColumn<QString>("form");
        for (const QString& form : velmora::testing::formNames(true))
            QTest::newRow(qPrintable(form)) << form;
    }
    void everyControlOfEveryFormDrawsInAnInstalledFamily() {
        QFETCH(QString, form);
        for (Switch s : {Switch::BuyMenuItem, Switch::SellMenuItem})
            fixture.state().setSwitch(s, true);
        QWidget* window = fixture.openForm(form);
        QVERIFY(window);
        const QStringList installed{"Liberation Sans", "Liberation Serif"};
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        widgets.removeIf([window](QWidget* widget) { return widget->window() != window; });
        for (QWidget* widget : widgets)
            QVERIFY2(installed.contains(QFontInfo(widget->font()).family()),
                     qPrintable(widget->objectName() + " draws in " +
                                QFontInfo(widget->font()).family()));
    }
};

QTEST_MAIN(FontTableTest)
#include "FontTableTest.moc"
