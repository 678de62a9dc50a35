// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmNgame.h"

#include "MainState.h"
#include "MainWindowFixture.h"
#include "RulesModel.h"
#include "StartNewGame.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleHints>
#include <QtTest>

using velmora::Field;
using velmora::Switch;
using velmora::testing::visibleWindow;

// Checks the New Game dialog by opening it from the main window's fixture, filling it in as a
// player would, and reading the result from the main window's captions and switches. Each test
// begins with a fresh main window. A dialog lives until OK or Cancel closes it and the event loop
// runs; after that its pointer must not be used and open() has to load another.
class frmNgameTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

    // Queues the draws before the dialog opens, so that a game started from it has a buy value of
    // 7 and a sell value of 12, each out of 20. The pair is the same on every call, so opening the
    // dialog twice does not change the values a test expects.
    QWidget* open() {
        fixture.random().push(velmora::testing::valueFor(7, 20));
        fixture.random().push(velmora::testing::valueFor(12, 20));
        return fixture.openForm("frmNgame");
    }

private slots:
    void init() { fixture.start(); }
    void cleanup() { fixture.stop(); }

    void opensWithItsDefaultsAtItsPlace() {
        QWidget* dialog = open();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("New Game..."));
        QCOMPARE(dialog->geometry(), *velmora::testing::formRow("frmNgame").place);
        QCOMPARE(dialog->findChild<QLineEdit*>("txtCorpname")->text(), QString("Velmora Inc."));
        QCOMPARE(dialog->findChild<QLineEdit*>("txtBossname")->text(), QString("Dorvan Kale"));
        QVERIFY(dialog->findChild<QRadioButton*>("optEasy")->isChecked());
        // The dialog's own focus widget, which is known even while the dialog is not the active
        // window.
        QCOMPARE(dialog->focusWidget()->objectName(), QString("optEasy"));
        QCOMPARE(dialog->findChild<QLabel*>("Label1")->text(),
                 QString("Fill the form to start the game."));
        // Without the title bar buttons the dialog is left by OK or by cancelling, never by a
        // close button.
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }

    void okStartsTheGameForEachDifficulty_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("money");
        QTest::newRow("Easy: 1000") << "optEasy"
                                    << "1000";
        QTest::newRow("Medium: 700") << "optMedium"
                                     << "700";
        QTest::newRow("Hard: 500") << "optHard"
                                   << "500";
    }

    // Return is pressed in the e-mail box, not on the OK button, so this also shows that OK is the
    // dialog's default. A new game owns no geckos, hence Buy is on and Sell is off.
    void okStartsTheGameForEachDifficulty() {
        QFETCH(QString, option);
        QFETCH(QString, money);
        QWidget* dialog = open();
        QVERIFY(dialog);
        dialog->findChild<QRadioButton*>(option)->click();
        QTest::keyClick(dialog->findChild<QLineEdit*>("txtEmail"), Qt::Key_Return);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmNgame"));
        QCOMPARE(fixture.caption(Field::Money), money);
        QCOMPARE(fixture.caption(Field::Corporation), QString("Velmora Inc."));
        QCOMPARE(fixture.caption(Field::BuyValue), QString("7"));
        QCOMPARE(fixture.caption(Field::SellValue), QString("12"));
        QCOMPARE(fixture.caption(Field::Stock), QString("0"));
        QVERIFY(fixture.button(Switch::BuyButton)->isEnabled());
        QVERIFY(!fixture.button(Switch::SellButton)->isEnabled());
    }

    // One option for each difficulty of the game, each starting with the money its caption
    // shows, and together the designed amounts.
    void everyDifficultyHasAnOptionThatStartsWithTheMoneyItShows() {
        // Sets, because the order of the options does not matter; two options with the same amount
        // would leave one set short and fail the last check.
        QSet<int> designed;
        for (velmora::Difficulty difficulty : velmora::kAllDifficulties)
            designed << velmora::model::designedStartingMoney(difficulty);
        QWidget* dialog = open();
        // The names are collected rather than the option pointers, since the options are deleted
        // with their dialog at the end of each pass.
        QStringList names;
        for (QRadioButton* option : dialog->findChildren<QRadioButton*>())
            names << option->objectName();
        QCOMPARE(names.size(), qsizetype(velmora::kDifficultyCount));
        QSet<int> started;
        for (const QString& name : names) {
            // The first pass uses the dialog already open for the names; each later pass needs a
            // new one, as OK has closed the last.
            if (!dialog)
                dialog = open();
            auto* option = dialog->findChild<QRadioButton*>(name);
            // Takes the amount from the end of the caption: one that ends in "($700)" gives 700.
            const QRegularExpressionMatch shown =
                QRegularExpression(R"(\(\$(\d+)\)$)").match(option->text());
            QVERIFY2(shown.hasMatch(), qPrintable(option->text()));
            option->click();
            dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
            // Deletes the accepted dialog, so that the next open() loads a new one instead of
            // raising this one.
            velmora::testing::settle();
            QCOMPARE(fixture.caption(Field::Money), shown.captured(1));
            started << shown.captured(1).toInt();
            dialog = nullptr;
        }
        QCOMPARE(started, designed);
    }

    // The boxes start with default names, so they are cleared first; an empty box must reach the
    // main window as empty and not fall back to its default.
    void acceptsAnEmptyProfile() {
        QWidget* dialog = open();
        for (const char* name : {"txtCorpname", "txtBossname", "txtEmail"})
            dialog->findChild<QLineEdit*>(name)->clear();
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        for (Field field : {Field::Corporation, Field::Boss, Field::Email})
            QCOMPARE(fixture.caption(field), QString());
    }

    // No length limit: a 40000-character text, pasted as a player would, reaches the
    // main window unchanged.
    void takesAProfileTextOfAnyLength_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Field>("field");
        QTest::newRow("corporation name") << "txtCorpname" << Field::Corporation;
        QTest::newRow("boss name") << "txtBossname" << Field::Boss;
        QTest::newRow("e-mail") << "txtEmail" << Field::Email;
    }

    void takesAProfileTextOfAnyLength() {
        QFETCH(QString, box);
        QFETCH(Field, field);
        QString text;
        // Counting upwards gives a text without a repeating pattern, so a lost or moved piece
        // would show in the comparison. 40000 is above the 32767 characters a QLineEdit allows
        // unless told otherwise.
        for (int i = 0; text.size() < 40000; ++i)
            text += QString::number(i) + ' ';
        // The loop stops at 40000 or slightly more. Cutting to 39999 and adding a z gives exactly
        // 40000, with a last character that occurs nowhere else, so a missing end is noticed.
        text.truncate(39999);
        text += 'z';
        QWidget* dialog = open();
        dialog->show();
        QVERIFY(velmora::testing::activate(dialog));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* edit = dialog->findChild<QLineEdit*>(box);
        edit->setFocus();
        // The paste replaces the selected default text; without this it would be added to it.
        edit->selectAll();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text().size(), 40000);
        QCOMPARE(edit->text(), text);
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        QCOMPARE(fixture.caption(field), text);
    }

    // A pasted text is one line: breaks and tabs a space, other controls and the bidi
    // overrides gone, so the main window shows what the player can read in the box.
    void takesAPastedTextAsOneLine_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, const char* box, Field field, const char* pasted,
                            const char* shown) {
            // Decoded as UTF-8 because several rows hold characters outside ASCII.
            QTest::newRow(name) << box << field << QString::fromUtf8(pasted)
                                << QString::fromUtf8(shown);
        };
        row("a line break before the name", "txtCorpname", Field::Corporation, "\nAcme Inc.",
            " Acme Inc.");
        row("a line break within", "txtCorpname", Field::Corporation, "Acme\nInc.", "Acme Inc.");
        // The pair \r\n counts as one break; treating each character by itself would leave two
        // spaces.
        row("a Windows line end is one space", "txtCorpname", Field::Corporation, "Acme\r\nInc.",
            "Acme Inc.");
        row("a tab", "txtBossname", Field::Boss, "Dorvan\tKale", "Dorvan Kale");
        row("Unicode's line and paragraph separators", "txtBossname", Field::Boss,
            "A\u2028B\u2029C", "A B C");
        row("a right-to-left override", "txtBossname", Field::Boss,
            "\u202E"
            "exe.live Boss",
            "exe.live Boss");
        row("embeddings and isolates", "txtBossname", Field::Boss,
            "\u202B"
            "a\u202C\u2067b\u2069",
            "ab");
        // Only the control characters go. The printable rest of the escape sequence, [2J, stays in
        // the text.
        row("an escape sequence and a bell", "txtEmail", Field::Email, "a\x1b[2J@b\x07.example",
            "a[2J@b.example");
        // U+0085 is a line break and becomes a space, while U+009B and DEL are dropped, which
        // leaves "a bc".
        row("C1 controls and DEL", "txtEmail", Field::Email, "a\u0085b\u009bc\x7f", "a bc");
        // The filter must take out the direction controls only, not the letters that run right to
        // left by nature.
        row("letters of right-to-left scripts stay", "txtCorpname", Field::Corporation,
            "\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645",
            "\u05E9\u05DC\u05D5\u05DD \u0633\u0644\u0627\u0645");
    }

    void takesAPastedTextAsOneLine() {
        QFETCH(QString, box);
        QFETCH(Field, field);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QWidget* dialog = open();
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* edit = dialog->findChild<QLineEdit*>(box);
        edit->setFocus();
        edit->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), shown);
        // Typing goes on after the paste.
        QCOMPARE(edit->cursorPosition(), shown.size());
        // One more typed character shows that the box still takes input, and that the main window
        // gets the box's present text.
        QTest::keyClicks(edit, "!");
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        QCOMPARE(fixture.caption(field), shown + '!');
    }

    // Only the focused box blinks; one holding a long text keeps its caret steady, as
    // Qt would lay out the whole text again at every blink.
    void aLongTextKeepsTheCaretSteadyWhileItHasTheFocus() {
        // The flash time is one setting for the whole application, so the box has to change it
        // when it gains the focus and put it back when it loses it.
        const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
        // If the platform did not blink at all, the normal value would be 0 too and the checks
        // below could not tell the two states apart.
        QVERIFY(flashTime > 0);
        QWidget* dialog = open();
        dialog->show();
        QApplication::setActiveWindow(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        auto* corporation = dialog->findChild<QLineEdit*>("txtCorpname");
        auto* boss = dialog->findChild<QLineEdit*>("txtBossname");
        corporation->setFocus();
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
        corporation->selectAll();
        QGuiApplication::clipboard()->setText(QString(1000000, 'x'));
        QTest::keyClick(corporation, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(corporation->text().size(), 1000000);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        boss->setFocus();
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
        corporation->setFocus();
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        // The text changes while the box keeps the focus, so the blinking must follow the length
        // as well as the focus.
        corporation->setText("Short again");
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
        // 20000 characters already count as long, while the 12 of the default name do not; the
        // limit lies somewhere between.
        corporation->setText(QString(20000, 'y'));
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        // Closed while the long text has the focus: the blinking must come back for the rest of
        // the application even though the focus never moved to another box.
        dialog->close();
        velmora::testing::settle();
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), flashTime);
    }

    // Markup typed into the profile is shown as typed: the main window draws every
    // character, not rich text.
    void showsMarkupInTheProfileAsTyped() {
        // Drawn as rich text, this would show only "B & co", much narrower than the characters
        // typed.
        const QString text = "<b>B</b> &amp; co";
        QWidget* dialog = open();
        dialog->findChild<QLineEdit*>("txtBossname")->setText(text);
        dialog->findChild<QPushButton*>("cmdNgokbtn")->click();
        QLabel* field = fixture.field(Field::Boss);
        QCOMPARE(field->text(), text);
        // text() returns the same string however the label draws it, so the check has to look at
        // the pixels.
        const QImage image = field->grab().toImage();
        // Sampled near the right edge at half height, which must be free of text: the label has to
        // be wider than the text for this to be the background.
        const QColor background = image.pixelColor(image.width() - 3, image.height() / 2);
        int right = -1;
        // Finds the rightmost column that differs from the background. The outer two pixels are
        // left out, so that a border is not taken for text; if nothing is drawn, right stays -1
        // and the check fails.
        for (int x = 2; x < image.width() - 2; ++x)
            for (int y = 2; y < image.height() - 2; ++y)
                if (image.pixelColor(x, y) != background)
                    right = std::max(right, x);
        const int typed = field->fontMetrics().horizontalAdvance(text);
        // Two pixels are allowed because the ink of the last letter may end a little before its
        // advance width.
        QVERIFY2(right >= typed - 2,
                 qPrintable(
                     QString("drawn to x = %1, the text typed is %2 wide").arg(right).arg(typed)));
    }

    void cancelChangesNothingAndTheNextOpeningHasTheDefaultsAgain() {
        // 321 is no starting amount and End Turn is on, so a game started by mistake would change
        // both.
        fixture.state().setText(Field::Money, "321");
        fixture.state().setSwitch(Switch::EndTurnButton, true);
        QWidget* dialog = open();
        dialog->findChild<QLineEdit*>("txtCorpname")->setText("Other");
        dialog->findChild<QRadioButton*>("optHard")->click();
        QTest::keyClick(dialog, Qt::Key_Escape);
        velmora::testing::settle();
        QVERIFY(!visibleWindow("frmNgame"));
        // Zero, counting hidden windows too, means the dialog was deleted and not just hidden;
        // that is why the next opening has its defaults back.
        QCOMPARE(velmora::testing::topLevelCount("frmNgame"), 0);
        QCOMPARE(fixture.caption(Field::Money), QString("321"));
        QVERIFY(fixture.state().isOn(Switch::EndTurnButton));
        // Cancelling must leave the random source alone as well.
        QCOMPARE(fixture.random().reseeds, 0);

        dialog = open();
        QCOMPARE(dialog->findChild<QLineEdit*>("txtCorpname")->text(), QString("Velmora Inc."));
        QVERIFY(dialog->findChild<QRadioButton*>("optEasy")->isChecked());
    }

    // The button and the menu item have separate switches, so both are set first and both must go
    // off.
    void okSwitchesEndTurnOff() {
        fixture.state().setSwitch(Switch::EndTurnButton, true);
        fixture.state().setSwitch(Switch::EndTurnMenuItem, true);
        open()->findChild<QPushButton*>("cmdNgokbtn")->click();
        QVERIFY(!fixture.button(Switch::EndTurnButton)->isEnabled());
        QVERIFY(!fixture.menuItem(Switch::EndTurnMenuItem)->isEnabled());
    }

    void focusMovesThroughTheDifficultyGroupAsOneStop() {
        QWidget* dialog = open();
        dialog->show();
        QVERIFY(velmora::testing::activate(dialog));
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // The focus is not set by the test, so the list also shows where it stands when the dialog
        // opens.
        QStringList order{QApplication::focusWidget()->objectName()};
        // The three options count as one stop, which makes six stops; the sixth Tab returns to
        // optEasy.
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
        // An arrow key moves the focus and the choice together, here from Hard up to Medium.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("optMedium"));
        QVERIFY(dialog->findChild<QRadioButton*>("optMedium")->isChecked());
    }

    // The second open() must return the same dialog, still holding the typed name, because the
    // first was neither accepted nor cancelled.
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
