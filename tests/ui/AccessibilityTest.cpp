// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QtTest>
#include <map>

using velmora::Field;
using velmora::Switch;
using velmora::testing::visibleWindow;

namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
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
        const std::map<QString, QString> forms{
            {"main window", "frmMain"},  {"New Game", "frmNgame"},  {"Buy Gecko", "frmBgecko"},
            {"Sell Gecko", "frmSgecko"}, {"How to play", "frmHtp"}, {"About", "frmAbout"}};
        return fixture.openForm(forms.at(which));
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
        for (const char* which :
             {"main window", "New Game", "Buy Gecko", "Sell Gecko", "How to play", "About"})
            QTest::newRow(which) << QString(which);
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
            {"Sell Gecko", "lblGeckovalue", "Gecko sell value", label},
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
        QCOMPARE(node->text(QAccessible::Name), name);
        QCOMPARE(int(node->role()), role);
        // A value field reads out its text as its value, as a text of its own.
        if (auto* field = qobject_cast<QLabel*>(control);
            field && role == QAccessible::StaticText) {
            QVERIFY(!field->text().isEmpty() || object == "lblProfit" || object == "Label19");
            QCOMPARE(node->text(QAccessible::Value), field->text());
            QAccessibleTextInterface* text = node->textInterface();
            QVERIFY(text);
            QCOMPARE(text->text(0, text->characterCount()), field->text());
        }
    }

    // What the screen reader is told of a write is sent through AT-SPI, which only the
    // end-to-end test has; here the value a reader asks for follows every write.
    void aFieldsValueFollowsEachWrite_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("text");
        QTest::newRow("money") << int(Field::Money) << "lblMoney"
                               << "-980";
        QTest::newRow("stock") << int(Field::Stock) << "lblGeckov"
                               << "3";
        QTest::newRow("buy value") << int(Field::BuyValue) << "lblBvalue"
                                   << "20";
        QTest::newRow("corporation emptied") << int(Field::Corporation) << "Label14"
                                             << "";
    }
    void aFieldsValueFollowsEachWrite() {
        QFETCH(int, field);
        QFETCH(QString, object);
        QFETCH(QString, text);
        QAccessibleInterface* node =
            accessibleOf(velmora::testing::mainLabel(fixture.window(), qPrintable(object)));
        const QString name = node->text(QAccessible::Name);
        fixture.state().setText(Field(field), text.toStdString());
        QCOMPARE(node->text(QAccessible::Value), text);
        QCOMPARE(node->textInterface()->characterCount(), text.size());
        QCOMPARE(node->text(QAccessible::Name), name);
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
