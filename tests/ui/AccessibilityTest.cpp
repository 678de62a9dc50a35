// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QtTest>
#include <algorithm>
#include <limits>
#include <map>

using velmora::Field;
using velmora::Switch;
using velmora::testing::visibleWindow;

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// What a reader says after a window's title when it opens: its loose lines, labels of three
// words or more with no relation that take no focus. The window itself has no description,
// which Orca 48 and 51 would read twice.
QString openingText(QWidget* window) {
    QAccessibleInterface* node = accessibleOf(window);
    if (const QString description = node->text(QAccessible::Description); !description.isEmpty())
        return "a description: " + description;
    QStringList lines;
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText && child->relations().isEmpty() &&
            !child->state().invisible && !child->state().focusable &&
            name.split(' ', Qt::SkipEmptyParts).size() >= 3)
            lines << name;
    }
    return lines.join(" | ");
}

QString describe(QAccessibleInterface* node) {
    const QObject* object = node->object();
    return QString("%1 (role %2)")
        .arg(object ? object->objectName() : QString("?"))
        .arg(int(node->role()));
}

bool reachable(QAccessibleInterface* node) {
    static const QList<QAccessible::Role> controls{
        QAccessible::Button,      QAccessible::PushButton, QAccessible::MenuItem,
        QAccessible::RadioButton, QAccessible::CheckBox,   QAccessible::EditableText};
    return node->state().focusable || controls.contains(node->role());
}

// Walks the accessibility tree below `node`, menus included, and lists every control a
// player can reach that a screen reader could not name, and every value field that is
// announced by nothing but its value.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0) {
    QVERIFY2(depth < 20, "the accessibility tree does not end");
    const QString name = node->text(QAccessible::Name).trimmed();
    if (reachable(node) && name.isEmpty() && !node->state().invisible)
        unnamed << describe(node);
    if (node->object() && node->object()->property("velmoraAccessibleKind") == "valueField" &&
        (name.isEmpty() || name == node->text(QAccessible::Value)))
        unnamed << describe(node) + " named by its value";
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* child = node->child(i))
            collectUnnamed(child, unnamed, depth + 1);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

    // Opens one of the program's windows during a game with some geckos and money.
    QWidget* open(const QString& which) {
        return fixture.openForm(velmora::testing::formRow(which).form);
    }

private slots:
    void init() {
        fixture.start();
        fixture.setTurn("700", "12", "6", "10");
        auto& state = fixture.state();
        state.setText(Field::Outgoing, "3");
        state.setText(Field::Corporation, "Velmora Inc.");
        state.setText(Field::Boss, "Dorvan Kale");
        state.setText(Field::Email, "dorvan.kale@velmora.example");
        for (Switch s : velmora::kAllSwitches)
            state.setSwitch(s, true);
    }
    void cleanup() { fixture.stop(); }

    void everyControlAPlayerReachesHasAName_data() {
        QTest::addColumn<QString>("which");
        for (const velmora::testing::FormRow& row : velmora::testing::formTable())
            QTest::newRow(qPrintable(row.name)) << row.name;
    }
    void everyControlAPlayerReachesHasAName() {
        QFETCH(QString, which);
        QWidget* shown = open(which);
        QVERIFY(shown);
        QStringList unnamed;
        collectUnnamed(accessibleOf(shown), unnamed);
        QVERIFY2(unnamed.isEmpty(), qPrintable("unnamed: " + unnamed.join(", ")));
    }

    void controlsSayWhatTheyAre_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        const int label = QAccessible::StaticText;
        const int box = QAccessible::EditableText;
        const int picture = QAccessible::Graphic;
        const struct {
            const char* which;
            const char* object;
            const char* name;
            int role;
        } rows[] = {
            {"main window", "lblMoney", "Money", label},
            {"main window", "lblGeckov", "Gecko stock", label},
            {"main window", "lblGecko", "Outgoing Gecko", label},
            {"main window", "lblBvalue", "Buy value", label},
            {"main window", "lblSvalue", "Sell value", label},
            {"main window", "lblProfit", "Profit", label},
            {"main window", "Label14", "Corporation Name", label},
            {"main window", "Label15", "Boss Name", label},
            {"main window", "Label16", "E-mail", label},
            {"main window", "Label19", "Business start at", label},
            {"main window", "Picture1", "Emblem", picture},
            {"main window", "Picture2(0)", "Trade picture", picture},
            {"main window", "Picture2(1)", "Trade picture", picture},
            {"New Game", "txtCorpname", "Corporation Name:", box},
            {"New Game", "txtBossname", "Boss Name:", box},
            {"New Game", "txtEmail", "E-mail:", box},
            {"Buy Gecko", "lblMoney", "Money", label},
            {"Buy Gecko", "lblGeckocost", "Gecko Cost", label},
            {"Buy Gecko", "txtGecko", "How much gecko..", box},
            {"Sell Gecko", "lblMoney", "Money", label},
            {"Sell Gecko", "lblGecko", "Gecko", label},
            {"Sell Gecko", "lblGeckovalue", "Gecko sell value (per 10)", label},
            {"Sell Gecko", "txtGecko", "How much gecko to sell :", box},
            {"How to play", "Text1", "Rules", box},
            {"About", "Picture1", "Emblem", picture},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %s", row.which, row.object)
                << QString(row.which) << QString(row.object) << QString(row.name) << row.role;
    }
    void controlsSayWhatTheyAre() {
        QFETCH(QString, which);
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(int, role);
        QWidget* shown = open(which);
        QVERIFY(shown);
        auto* control = shown->findChild<QWidget*>(object);
        QVERIFY(control);
        QAccessibleInterface* node = accessibleOf(control);
        QCOMPARE(int(node->role()), role);
        // A value field is read as its caption and its text, by its name and by its text
        // alike, and gives its text as shown as its value.
        if (auto* field = qobject_cast<QLabel*>(control);
            field && role == QAccessible::StaticText) {
            QVERIFY(!field->text().isEmpty());
            QCOMPARE(node->text(QAccessible::Name), name + ' ' + field->text());
            QCOMPARE(node->text(QAccessible::Value), field->text());
            QAccessibleTextInterface* text = node->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), name + ' ' + field->text());
        } else {
            QCOMPARE(node->text(QAccessible::Name), name);
        }
    }

    // What the screen reader is told of a write is sent through AT-SPI, which only the
    // end-to-end test has; here the name and value a reader asks for follow every write.
    void aFieldsValueFollowsEachWrite_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("money") << int(Field::Money) << "lblMoney"
                               << "-980"
                               << "Money -980";
        QTest::newRow("stock") << int(Field::Stock) << "lblGeckov"
                               << "3"
                               << "Gecko stock 3";
        QTest::newRow("buy value") << int(Field::BuyValue) << "lblBvalue"
                                   << "20"
                                   << "Buy value 20";
        QTest::newRow("corporation emptied") << int(Field::Corporation) << "Label14"
                                             << ""
                                             << "Corporation Name";
    }
    void aFieldsValueFollowsEachWrite() {
        QFETCH(int, field);
        QFETCH(QString, object);
        QFETCH(QString, text);
        QFETCH(QString, name);
        QAccessibleInterface* node =
            accessibleOf(velmora::testing::mainLabel(fixture.window(), qPrintable(object)));
        fixture.state().setText(Field(field), text.toStdString());
        QCOMPARE(node->text(QAccessible::Value), text);
        QCOMPARE(node->text(QAccessible::Name), name);
        QAccessibleTextInterface* reader = node->textInterface();
        QCOMPARE(reader->text(0, reader->characterCount()), name);
    }

    // A prompt that says the caption of the value field beside it is not read a second
    // time: it reports itself invisible, and the field names it as its label.
    void aPromptBesideItsFieldIsReadWithTheField_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("field");
        const char* rows[][3] = {
            {"main window", "Label1", "lblGeckov"},    {"main window", "Label11", "lblGecko"},
            {"main window", "Label12", "lblProfit"},   {"main window", "Label8", "Label14"},
            {"main window", "Label13", "Label19"},     {"Buy Gecko", "Label3", "lblGeckocost"},
            {"Sell Gecko", "Label2", "lblGeckovalue"}, {"Sell Gecko", "label12", "lblMoney"},
        };
        for (const auto& row : rows)
            QTest::addRow("%s %s", row[0], row[1]) << row[0] << row[1] << row[2];
    }
    void aPromptBesideItsFieldIsReadWithTheField() {
        QFETCH(QString, which);
        QFETCH(QString, prompt);
        QFETCH(QString, field);
        QWidget* shown = open(which);
        QVERIFY(shown);
        fixture.showActive(); // a value field of a hidden window reports itself invisible too
        QAccessibleInterface* promptNode = accessibleOf(shown->findChild<QLabel*>(prompt));
        QAccessibleInterface* fieldNode = accessibleOf(shown->findChild<QLabel*>(field));
        QVERIFY(promptNode && fieldNode);
        QVERIFY(promptNode->state().invisible);
        QVERIFY(!fieldNode->state().invisible);
        const auto labels = fieldNode->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->object(), promptNode->object());
    }

    // Qt's own line edit reports attribute runs of one character or none, and Orca reads a
    // line only to the end of the last run: every box here reports its text as one run.
    void aTextBoxReportsItsWholeTextAsOneRun_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("corporation") << "New Game"
                                     << "txtCorpname"
                                     << "Velmora Inc.";
        QTest::newRow("boss") << "New Game"
                              << "txtBossname"
                              << "D";
        QTest::newRow("e-mail") << "New Game"
                                << "txtEmail"
                                << "a@b.example";
        QTest::newRow("buy quantity") << "Buy Gecko"
                                      << "txtGecko"
                                      << "10";
        QTest::newRow("sell quantity") << "Sell Gecko"
                                       << "txtGecko"
                                       << "-9";
    }
    void aTextBoxReportsItsWholeTextAsOneRun() {
        QFETCH(QString, which);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QWidget* shown = open(which);
        QVERIFY(shown);
        auto* edit = shown->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, text);
        QCOMPARE(edit->text(), text);
        QAccessibleInterface* node = accessibleOf(edit);
        QCOMPARE(int(node->role()), int(QAccessible::EditableText));
        QVERIFY(node->state().editable);
        QAccessibleTextInterface* reader = node->textInterface();
        QVERIFY(reader);
        QVERIFY(node->editableTextInterface());
        QCOMPARE(reader->characterCount(), text.size());
        QCOMPARE(reader->text(0, reader->characterCount()), text);
        QCOMPARE(node->text(QAccessible::Value), text);
        QCOMPARE(reader->cursorPosition(), text.size());
        int start = -1;
        int end = -1;
        for (int offset = 0; offset <= text.size(); ++offset) {
            reader->attributes(offset, &start, &end);
            QCOMPARE(start, 0);
            QCOMPARE(end, int(text.size()));
        }
        // A reader selects through the interface and reads the selection back.
        if (text.size() >= 3) {
            // A box reports its selection while it has the focus.
            QApplication::setActiveWindow(shown);
            QVERIFY(QTest::qWaitForWindowActive(shown));
            edit->setFocus();
            QVERIFY(edit->hasFocus());
            reader->setSelection(0, 1, 3);
            QCOMPARE(edit->selectedText(), text.mid(1, 2));
            QCOMPARE(reader->selectionCount(), 1);
            reader->selection(0, &start, &end);
            QCOMPARE(start, 1);
            QCOMPARE(end, 3);
            QCOMPARE(reader->text(1, 3), text.mid(1, 2));
            reader->removeSelection(0);
            QCOMPARE(reader->selectionCount(), 0);
        }
        // Each character stands right of the one before, inside the box.
        const QRect boxOnScreen(edit->mapToGlobal(QPoint(0, 0)), edit->size());
        int lastLeft = std::numeric_limits<int>::min();
        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect character = reader->characterRect(offset);
            QVERIFY2(boxOnScreen.contains(character.center()), qPrintable(QString::number(offset)));
            QVERIFY(character.left() > lastLeft);
            lastLeft = character.left();
            QCOMPARE(reader->offsetAtPoint(character.topLeft() + QPoint(1, 1)), offset);
        }
    }

    void decorationIsPassedOver_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("object");
        for (const char* object : {"Shape1", "Shape2", "Line1"})
            QTest::addRow("main window %s", object) << QString("main window") << QString(object);
        for (const char* object : {"Shape1", "Line1(0)", "Line1(1)"})
            QTest::addRow("About %s", object) << QString("About") << QString(object);
    }
    void decorationIsPassedOver() {
        QFETCH(QString, which);
        QFETCH(QString, object);
        QWidget* shown = open(which);
        QVERIFY(shown);
        auto* shape = shown->findChild<QWidget*>(object);
        QVERIFY(shape);
        QAccessibleInterface* node = accessibleOf(shape);
        QVERIFY(node->state().invisible);
        QVERIFY(!node->state().focusable);
        QCOMPARE(node->text(QAccessible::Name), QString("decoration"));
    }

    // A picture is on the player's way with Tab: read while it has the focus, and passed
    // over as decoration otherwise.
    void aPictureIsReadWhileItHasTheFocus() {
        fixture.showActive();
        auto* emblem = fixture.window().findChild<QWidget*>("Picture1");
        auto* trade = fixture.window().findChild<QWidget*>("Picture2(0)");
        QVERIFY(emblem && trade);
        emblem->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(emblem->hasFocus());
        QVERIFY(!accessibleOf(emblem)->state().invisible);
        QVERIFY(accessibleOf(trade)->state().invisible);
        trade->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(trade->hasFocus());
        QVERIFY(accessibleOf(emblem)->state().invisible);
        QVERIFY(!accessibleOf(trade)->state().invisible);
        QCOMPARE(accessibleOf(trade)->text(QAccessible::Name), QString("Trade picture"));
    }

    // A node that is not a frame and has no name of its own would take its frame's title: a
    // reader walking the tree would meet the title again and again, with no text.
    void noControlTakesItsFramesTitle_data() {
        QTest::addColumn<QString>("which");
        for (const char* which : {"main window", "New Game"})
            QTest::newRow(which) << QString(which);
    }
    void noControlTakesItsFramesTitle() {
        QFETCH(QString, which);
        QWidget* shown = open(which);
        QVERIFY(shown);
        QStringList titles;
        for (const QGroupBox* frame : shown->findChildren<QGroupBox*>())
            titles << frame->title();
        QVERIFY(!titles.isEmpty());
        QStringList taken;
        for (QWidget* widget : shown->findChildren<QWidget*>()) {
            if (qobject_cast<QGroupBox*>(widget))
                continue;
            QAccessibleInterface* node = accessibleOf(widget);
            if (node && titles.contains(node->text(QAccessible::Name)))
                taken << widget->objectName();
        }
        QVERIFY2(taken.isEmpty(), qPrintable("named by a frame: " + taken.join(", ")));
        // The hidden prompts read as themselves.
        if (which == "main window")
            QCOMPARE(accessibleOf(shown->findChild<QLabel*>("Label8"))->text(QAccessible::Name),
                     QString("Corporation Name:"));
    }

    // What a trade dialog's box says after its own text is what the dialog shows when it is
    // said: the money and stock follow the game while the dialog is open. The dialog says them
    // no second time on opening. (That a reader is told of the change, the Orca test shows:
    // offscreen, Qt tells nobody.)
    void aTradeDialogsBoxSaysItsValuesAsTheyAreNow_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("opened");
        QTest::addColumn<QString>("changed");
        QTest::newRow("Buy Gecko, the money")
            << "Buy Gecko" << int(Field::Money) << "Money 700. Gecko Cost 6."
            << "Money 655. Gecko Cost 6.";
        QTest::newRow("Sell Gecko, the money")
            << "Sell Gecko" << int(Field::Money)
            << "Money 700. Gecko 12. Gecko sell value (per 10) 10."
            << "Money 655. Gecko 12. Gecko sell value (per 10) 10.";
        QTest::newRow("Sell Gecko, the stock")
            << "Sell Gecko" << int(Field::Stock)
            << "Money 700. Gecko 12. Gecko sell value (per 10) 10."
            << "Money 700. Gecko 655. Gecko sell value (per 10) 10.";
    }
    void aTradeDialogsBoxSaysItsValuesAsTheyAreNow() {
        QFETCH(QString, which);
        QFETCH(int, field);
        QFETCH(QString, opened);
        QFETCH(QString, changed);
        QWidget* shown = open(which);
        QVERIFY(shown);
        auto* box = shown->findChild<QLineEdit*>("txtGecko");
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QCOMPARE(QApplication::focusWidget(), box);
        QAccessibleInterface* node = accessibleOf(box);
        QCOMPARE(node->text(QAccessible::Description), opened);
        QCOMPARE(openingText(shown), QString());
        fixture.state().setText(Field(field), "655");
        QCOMPARE(node->text(QAccessible::Description), changed);
    }

    // Qt 6.4 reports no group for option buttons: each says its place in the group.
    void theDifficultyOptionsSayTheirPlace() {
        QWidget* shown = open("New Game");
        QVERIFY(shown);
        const std::pair<const char*, const char*> places[] = {
            {"optEasy", "1 of 3"}, {"optMedium", "2 of 3"}, {"optHard", "3 of 3"}};
        for (const auto& [option, place] : places) {
            QAccessibleInterface* node = accessibleOf(shown->findChild<QRadioButton*>(option));
            QCOMPARE(int(node->role()), int(QAccessible::RadioButton));
            QCOMPARE(node->text(QAccessible::Description), QString(place));
            QCOMPARE(node->parent()->text(QAccessible::Name), QString("Difficulty"));
        }
    }

    // About says every line it shows, top to bottom, the title and the version among them,
    // and none of them a second time as a loose label.
    void aboutSaysEveryLineItShows() {
        QWidget* shown = open("About");
        QVERIFY(shown);
        QList<QLabel*> lines;
        for (QLabel* label : shown->findChildren<QLabel*>())
            if (!label->text().isEmpty())
                lines << label;
        std::sort(lines.begin(), lines.end(),
                  [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
        QStringList texts;
        for (const QLabel* line : lines) {
            texts << line->text();
            QAccessibleInterface* node = accessibleOf(const_cast<QLabel*>(line));
            QCOMPARE(node->text(QAccessible::Name), line->text());
            QVERIFY(node->role() != QAccessible::StaticText);
            QVERIFY(!node->state().invisible);
        }
        QCOMPARE(texts.size(), 6);
        QVERIFY(texts.contains("Version 0.1.1"));
        QVERIFY(texts.contains(velmora::testing::kDesignTitle));
        QCOMPARE(openingText(shown), texts.join(' '));
    }

    // The selection Tab makes is still made, once the focus is told; a box that lost the
    // focus reports the selection it had then, so a reader hears no "unselected".
    void aBoxKeepsTheSelectionItHadWhenItLostTheFocus() {
        QWidget* shown = open("New Game");
        QVERIFY(shown);
        shown->activateWindow();
        QTRY_VERIFY(shown->isActiveWindow());
        auto* corporation = shown->findChild<QLineEdit*>("txtCorpname");
        auto* boss = shown->findChild<QLineEdit*>("txtBossname");
        corporation->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(corporation->selectedText(), corporation->text());
        QAccessibleTextInterface* reader = accessibleOf(corporation)->textInterface();
        int start = -1;
        int end = -1;
        reader->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, int(corporation->text().size())));
        boss->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(boss->selectedText(), boss->text());
        QVERIFY(!corporation->hasSelectedText());
        QCOMPARE(reader->selectionCount(), 1);
        reader->selection(0, &start, &end);
        QCOMPARE(std::make_pair(start, end), std::make_pair(0, int(corporation->text().size())));
        // A box left with nothing selected reports nothing selected.
        boss->deselect();
        corporation->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(corporation->hasFocus());
        QCOMPARE(accessibleOf(boss)->textInterface()->selectionCount(), 0);
    }

    // Each laid-out line of the rules stands below the one before, where it is drawn, so
    // that a review sorting by place reads them one by one; a reader going on from where the
    // last line ended, line feed included, meets each line once.
    void theRulesStandLineBelowLine() {
        QWidget* shown = open("How to play");
        QVERIFY(shown);
        auto* rules = shown->findChild<QPlainTextEdit*>("Text1");
        QAccessibleTextInterface* reader = accessibleOf(rules)->textInterface();
        QVERIFY(reader);
        QStringList lines;
        int lastTop = std::numeric_limits<int>::min();
        for (int offset = 0; offset < reader->characterCount();) {
            int start = -1;
            int end = -1;
            const QString line =
                reader->textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
            QVERIFY2(start <= offset && end > offset, qPrintable(line));
            lines << line;
            const QRect first = reader->characterRect(start);
            QVERIFY2(first.top() > lastTop, qPrintable(line));
            lastTop = first.top();
            QCOMPARE(reader->characterRect(end - 1).top(), first.top());
            // The line after this one starts where this one ends.
            int nextStart = -1;
            int nextEnd = -1;
            reader->textAfterOffset(offset, QAccessible::LineBoundary, &nextStart, &nextEnd);
            QCOMPARE(nextStart, end);
            offset = end;
        }
        // Eleven lines as drawn: the seven rules, four of them wrapped; a rule's last line
        // ends in its line feed.
        QCOMPARE(lines.size(), 11);
        QCOMPARE(lines.first(),
                 QString("1. The objective of this game is to have $10,000 money.\n"));
        QCOMPARE(lines.last(), QString("he will declare BANKCRUPT.\n"));
        QCOMPARE(lines.join(QString()), rules->toPlainText());
    }

    void messageBoxIsAnAlertThatReadsItsText() {
        QStringList reached;
        QTimer answerer;
        answerer.setInterval(10);
        connect(&answerer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            QAccessibleInterface* node = accessibleOf(box);
            reached << QString::number(int(node->role())) << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                if (QAccessibleInterface* child = node->child(i);
                    child->role() == QAccessible::StaticText &&
                    !child->text(QAccessible::Name).isEmpty())
                    reached << child->text(QAccessible::Name);
            QStringList unnamed;
            collectUnnamed(node, unnamed);
            reached << unnamed;
            box->button(QMessageBox::Ok)->click();
        });
        answerer.start();
        fixture.window().showMessage("GAME OVER");
        QCOMPARE(reached, (QStringList{QString::number(int(QAccessible::AlertMessage)),
                                       velmora::testing::kDesignTitle, "GAME OVER"}));
    }
};

QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
