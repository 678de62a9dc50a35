// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using velmora::Switch;
using velmora::testing::MessageBoxAnswerer;

// Enter and Space press the button that has the focus; Enter anywhere else presses the
// default button, and Esc the cancel button. The keys go to the window as the player's
// keyboard would send them.
class DialogKeysTest : public QObject {
    Q_OBJECT

private:
    // One fixture serves the whole class; init() starts it and cleanup() stops it around each data
    // row, so no row sees the windows or state of the one before.
    velmora::testing::MainWindowFixture fixture;
    // Object names of the clicked buttons, in click order. The lambdas connected in open() fill
    // it, and init() empties it because the same test object runs all the rows.
    QStringList pressed;

    // Opens the window by its menu item, active, with its buttons recorded as pressed.
    QWidget* open(const QString& name) {
        fixture.random().push(0.5f);
        fixture.random().push(0.5f);
        QWidget* dialog = fixture.openForm(name);
        // A null result leaves the failing to the caller's QVERIFY, which cannot stand here: it
        // returns without a value, and this function returns a pointer.
        if (!dialog)
            return nullptr;
        if (!velmora::testing::activate(dialog))
            return nullptr;
        // Each click adds a name, so a key that presses two buttons, or one button twice, shows as
        // a list of two and not as a success.
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            connect(button, &QPushButton::clicked, this,
                    [this, button] { pressed << button->objectName(); });
        // A quantity typed, so that a wrong press on the Buy or Sell button would trade.
        if (auto* quantity = dialog->findChild<QLineEdit*>("txtGecko"))
            QTest::keyClicks(quantity, "5");
        return dialog;
    }

    // Needs the active window that open() leaves, as QApplication::focusWidget() reports nothing
    // for an inactive one. A failed check returns from this helper only: the failure is recorded,
    // but the calling test runs on.
    static void focusControl(QWidget* dialog, const QString& name) {
        auto* target = dialog->findChild<QWidget*>(name);
        QVERIFY2(target, qPrintable(name));
        // The reason is the one a Tab press gives, so the control reacts as it does when reached
        // by keyboard; a plain QLineEdit, for one, selects its text.
        target->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), target);
    }

private slots:
    // QtTest calls this before each data row as well as before each plain test.
    void init() {
        pressed.clear();
        fixture.start();
        auto& state = fixture.state();
        state.setText(velmora::Field::Money, "700");
        // Stock of 12 covers the quantity of 5 that open() types, so a sale is possible.
        state.setText(velmora::Field::Stock, "12");
        for (Switch s : {Switch::BuyMenuItem, Switch::SellMenuItem})
            state.setSwitch(s, true);
        fixture.window().show();
    }
    void cleanup() { fixture.stop(); }

    void eachKeyPressesItsButton_data() {
        // The values streamed into each row must follow these columns in number, order and type.
        // The key travels as a plain int and is cast back to Qt::Key when it is sent.
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("button"); // empty: no button is pressed

        // Qt has two codes for Enter: Key_Return is the main keyboard's and Key_Enter the
        // keypad's, so both need rows of their own.
        const int enter = Qt::Key_Return, keypadEnter = Qt::Key_Enter, space = Qt::Key_Space,
                  esc = Qt::Key_Escape;
        const QString none;
        // The const char* members become QString when streamed into a row, which is what the
        // columns declare.
        struct Row {
            const char* what;
            const char* form;
            const char* focus;
            int key;
            QString button;
        };
        // Each row reads: description, form, control with the focus, key, button expected. Space
        // in a text box expects none, since it belongs to the text there. In frmHtp and frmAbout
        // one button answers both Enter and Esc, so their rows name the same button for both keys.
        const Row rows[] = {
            {"New Game: Enter in the difficulty group", "frmNgame", "optEasy", enter, "cmdNgokbtn"},
            {"New Game: keypad Enter in the group", "frmNgame", "optEasy", keypadEnter,
             "cmdNgokbtn"},
            {"New Game: Enter on OK", "frmNgame", "cmdNgokbtn", enter, "cmdNgokbtn"},
            {"New Game: Space on OK", "frmNgame", "cmdNgokbtn", space, "cmdNgokbtn"},
            {"New Game: Enter on Cancel", "frmNgame", "cmdNgcnclbtn", enter, "cmdNgcnclbtn"},
            {"New Game: keypad Enter on Cancel", "frmNgame", "cmdNgcnclbtn", keypadEnter,
             "cmdNgcnclbtn"},
            {"New Game: Space on Cancel", "frmNgame", "cmdNgcnclbtn", space, "cmdNgcnclbtn"},
            {"New Game: Enter in a profile box", "frmNgame", "txtCorpname", enter, "cmdNgokbtn"},
            {"New Game: Space in a profile box", "frmNgame", "txtBossname", space, none},
            {"New Game: Esc on OK", "frmNgame", "cmdNgokbtn", esc, "cmdNgcnclbtn"},
            {"New Game: Esc in a profile box", "frmNgame", "txtEmail", esc, "cmdNgcnclbtn"},

            {"Buy: Enter in the quantity box", "frmBgecko", "txtGecko", enter, "cmdOK"},
            {"Buy: keypad Enter in the quantity box", "frmBgecko", "txtGecko", keypadEnter,
             "cmdOK"},
            {"Buy: Space in the quantity box", "frmBgecko", "txtGecko", space, none},
            {"Buy: Enter on Buy", "frmBgecko", "cmdOK", enter, "cmdOK"},
            {"Buy: Space on Buy", "frmBgecko", "cmdOK", space, "cmdOK"},
            {"Buy: Enter on Cancel", "frmBgecko", "cmdCancel", enter, "cmdCancel"},
            {"Buy: Space on Cancel", "frmBgecko", "cmdCancel", space, "cmdCancel"},
            {"Buy: Esc in the quantity box", "frmBgecko", "txtGecko", esc, "cmdCancel"},
            {"Buy: Esc on Buy", "frmBgecko", "cmdOK", esc, "cmdCancel"},

            {"Sell: Enter in the quantity box", "frmSgecko", "txtGecko", enter, "cmdOK"},
            {"Sell: Enter on Sell", "frmSgecko", "cmdOK", enter, "cmdOK"},
            {"Sell: Space on Sell", "frmSgecko", "cmdOK", space, "cmdOK"},
            {"Sell: Enter on Cancel", "frmSgecko", "cmdCancel", enter, "cmdCancel"},
            {"Sell: Space on Cancel", "frmSgecko", "cmdCancel", space, "cmdCancel"},
            {"Sell: Esc in the quantity box", "frmSgecko", "txtGecko", esc, "cmdCancel"},

            {"How to play: Enter on Close", "frmHtp", "Command1", enter, "Command1"},
            {"How to play: Space on Close", "frmHtp", "Command1", space, "Command1"},
            {"How to play: Enter in the rules text", "frmHtp", "Text1", enter, "Command1"},
            {"How to play: Space in the rules text", "frmHtp", "Text1", space, none},
            {"How to play: Esc in the rules text", "frmHtp", "Text1", esc, "Command1"},

            {"About: Enter on OK", "frmAbout", "cmdOK", enter, "cmdOK"},
            {"About: Space on OK", "frmAbout", "cmdOK", space, "cmdOK"},
            {"About: Enter on the emblem", "frmAbout", "Picture1", enter, "cmdOK"},
            {"About: Esc on the emblem", "frmAbout", "Picture1", esc, "cmdOK"},
        };
        for (const Row& row : rows)
            QTest::newRow(row.what) << row.form << row.focus << row.key << row.button;
    }

    void eachKeyPressesItsButton() {
        QFETCH(QString, form);
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(QString, button);
        // Created before the window opens and alive to the end of the row, so that its texts cover
        // the opening as well as the key press.
        MessageBoxAnswerer answerer;
        QWidget* dialog = open(form);
        QVERIFY(dialog);
        focusControl(dialog, focus);
        // Qt marks keypad keys with this modifier, and keyClick sends just the modifiers it is
        // given.
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        // Sent to the window handle, the key is routed by Qt to the focus widget; aimed at a
        // widget, it would not show that the focus decides. The handle exists because open() has
        // already shown the window.
        QTest::keyClick(dialog->windowHandle(), static_cast<Qt::Key>(key), modifiers);
        // The whole list is compared: Enter on Cancel in frmBgecko must give exactly cmdCancel,
        // and cmdCancel followed by cmdOK would fail.
        QCOMPARE(pressed, button.isEmpty() ? QStringList() : QStringList{button});
        // Even a press on Buy or Sell with the quantity 5 has to go through without a message.
        QVERIFY(answerer.texts.isEmpty());
    }

    // The default marking moves to a button while it has the focus, and back to the
    // default button when the focus leaves the buttons.
    void theDefaultMarkingFollowsTheFocus_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("defaultButton");
        QTest::addColumn<QString>("otherButton");
        QTest::addColumn<QString>("box");
        QTest::newRow("New Game") << "frmNgame"
                                  << "cmdNgokbtn"
                                  << "cmdNgcnclbtn"
                                  << "txtEmail";
        QTest::newRow("Buy") << "frmBgecko"
                             << "cmdOK"
                             << "cmdCancel"
                             << "txtGecko";
        QTest::newRow("Sell") << "frmSgecko"
                              << "cmdOK"
                              << "cmdCancel"
                              << "txtGecko";
    }

    void theDefaultMarkingFollowsTheFocus() {
        QFETCH(QString, form);
        QFETCH(QString, defaultButton);
        QFETCH(QString, otherButton);
        QFETCH(QString, box);
        QWidget* dialog = open(form);
        QVERIFY(dialog);
        auto* main = dialog->findChild<QPushButton*>(defaultButton);
        auto* other = dialog->findChild<QPushButton*>(otherButton);
        // Focus goes box, other button, box. For frmBgecko the default is then cmdOK, cmdCancel
        // and cmdOK again. Both buttons are checked at each stop, so that two defaults at once, or
        // none, would be caught.
        focusControl(dialog, box);
        QVERIFY(main->isDefault());
        QVERIFY(!other->isDefault());
        focusControl(dialog, otherButton);
        QVERIFY(other->isDefault());
        QVERIFY(!main->isDefault());
        focusControl(dialog, box);
        QVERIFY(main->isDefault());
        QVERIFY(!other->isDefault());
        // Moving the focus must not click anything.
        QVERIFY(pressed.isEmpty());
    }
};

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(DialogKeysTest)
#include "DialogKeysTest.moc"
