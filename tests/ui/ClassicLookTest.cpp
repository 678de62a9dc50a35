// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClassicStyle.h"
#include "LoadOnDrawIcon.h"
#include "MainControls.h"
#include "MainState.h"
#include "MainWindowFixture.h"
#include "UiTestSupport.h"
#include "frmMain.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>
#include <algorithm>

using velmora::Switch;

namespace {

bool isInsideAChild(const QWidget* parent, QPoint point) {
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->geometry().contains(point))
            return true;
    return false;
}

int topOfChildren(const QWidget* parent) {
    int top = parent->height();
    for (const QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            top = std::min(top, child->geometry().top());
    return top;
}

QString describe(QColor color) {
    return color.name();
}

const QString kGrey = "#808080", kBlack = "#000000", kWhite = "#ffffff", kLightGrey = "#e0e0e0",
              kFace = "#c0c0c0", kNavy = "#000080";

// The colours of the two edge lines at the middle of each side: outer then inner.
struct Edges {
    QString top, left, bottom, right;
};

Edges edgesAt(const QImage& image, int inset) {
    const int w = image.width(), h = image.height();
    return {describe(image.pixelColor(w / 2, inset)), describe(image.pixelColor(inset, h / 2)),
            describe(image.pixelColor(w / 2, h - 1 - inset)),
            describe(image.pixelColor(w - 1 - inset, h / 2))};
}

#define COMPARE_EDGES(image, inset, expectedTop, expectedLeft, expectedBottom, expectedRight)      \
    do {                                                                                           \
        const Edges edges = edgesAt(image, inset);                                                 \
        QCOMPARE(edges.top, expectedTop);                                                          \
        QCOMPARE(edges.left, expectedLeft);                                                        \
        QCOMPARE(edges.bottom, expectedBottom);                                                    \
        QCOMPARE(edges.right, expectedRight);                                                      \
    } while (false)

// Grey ink with a white shadow, and nothing darker than the grey: the embossed caption of
// a switched-off control, on a face that is neither white nor grey. The shadow is the ink a
// pixel down and right, so below and right of grey ink there is never the bare face.
void verifyEmbossed(const QImage& image, const QRect& area) {
    int grey = 0, white = 0, darker = 0, unshadowed = 0;
    QMap<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb face = std::max_element(counts.constKeyValueBegin(), counts.constKeyValueEnd(),
                                       [](auto a, auto b) { return a.second < b.second; })
                          ->first;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor color = image.pixelColor(x, y);
            grey += describe(color) == kGrey;
            white += describe(color) == kWhite;
            darker += qGray(color.rgb()) < 0x80;
            unshadowed += describe(color) == kGrey && x < area.right() && y < area.bottom() &&
                          image.pixel(x + 1, y + 1) == face;
        }
    QVERIFY2(grey > 20 && white > 10 && darker == 0 && unshadowed == 0,
             qPrintable(QString("grey %1, white %2, darker %3, grey ink over the bare face %4")
                            .arg(grey)
                            .arg(white)
                            .arg(darker)
                            .arg(unshadowed)));
}

} // namespace

// The frames and button faces, read pixel by pixel from the widgets as they draw themselves
// in the program's style.
class ClassicLookTest : public QObject {
    Q_OBJECT

private:
    velmora::testing::MainWindowFixture fixture;

    void newWindow() {
        fixture.start();
        for (Switch s : {Switch::BuyMenuItem, Switch::SellMenuItem})
            fixture.state().setSwitch(s, true);
        fixture.window().show();
    }

private slots:
    void initTestCase() { QApplication::setStyle(new ClassicStyle); }
    void init() { newWindow(); }
    void cleanup() { fixture.stop(); }

    // With a screen reader, Qt's accessibility bridge may deliver the Alt of Alt+C after the
    // menu has opened: the menu stays open, its first item marked.
    void anAltArrivingAfterItsMenuOpenedLeavesTheMenuOpen() {
        QMenu* control = fixture.window().findChild<QMenu*>("control");
        QVERIFY(control);
        fixture.showActive();
        QTest::keyClick(&fixture.window(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(control->isVisible());
        QTest::keyPress(control, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(control, Qt::Key_Alt);
        velmora::testing::settle();
        QVERIFY(control->isVisible());
        QCOMPARE(control->activeAction(), fixture.menuItem(Switch::SellMenuItem));
        QTest::keyClick(control, Qt::Key_Escape);
        QTRY_VERIFY(!control->isVisible());
    }

    void framesRunTheirTopLineThroughTheCaption_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QColor>("background");
        QTest::newRow("Main") << "frmMain"
                              << "Frame2" << QColor(0xC0, 0xC0, 0xFF);
        QTest::newRow("Control, over Sell Gecko") << "frmMain"
                                                  << "Frame3" << QColor(0xC0, 0xC0, 0xFF);
        QTest::newRow("Stock Graph, over its panels") << "frmMain"
                                                      << "Frame1" << QColor(0xC0, 0xC0, 0xFF);
        QTest::newRow("Profile of New Game") << "frmNgame"
                                             << "Frame1" << QColor(0x80, 0x80, 0x80);
    }

    void framesRunTheirTopLineThroughTheCaption() {
        QFETCH(QString, form);
        QFETCH(QString, frame);
        QFETCH(QColor, background);
        QWidget* host = fixture.openForm(form);
        QVERIFY(host);
        auto* box = host->findChild<QGroupBox*>(frame);
        QVERIFY(box);
        const QImage image = box->grab().toImage();
        const int width = image.width(), height = image.height();
        const auto at = [&](int x, int y) { return image.pixelColor(x, y); };

        // The top line, found right of the caption.
        int line = 0;
        while (line < height && at(width - 4, line) == background)
            ++line;
        QVERIFY2(
            line < topOfChildren(box),
            qPrintable(QString("line %1, first control at %2").arg(line).arg(topOfChildren(box))));

        // The caption's ink, above the controls and off the two rows of the etched line.
        int inkTop = height, inkBottom = -1, inkLeft = width, inkRight = -1;
        for (int y = 0; y < topOfChildren(box); ++y) {
            if (y == line || y == line + 1)
                continue;
            for (int x = 3; x < width - 3; ++x) {
                if (at(x, y) == background)
                    continue;
                inkTop = std::min(inkTop, y);
                inkBottom = std::max(inkBottom, y);
                inkLeft = std::min(inkLeft, x);
                inkRight = std::max(inkRight, x);
            }
        }
        QVERIFY2(inkTop < line && line < inkBottom,
                 qPrintable(QString("ink %1..%2, line %3").arg(inkTop).arg(inkBottom).arg(line)));
        QVERIFY2(std::abs(2 * line - (inkTop + inkBottom)) <= 4,
                 qPrintable(QString("ink %1..%2, line %3").arg(inkTop).arg(inkBottom).arg(line)));
        // The caption stands on the frame's background, over the line.
        QCOMPARE(describe(at(inkLeft - 1, line)), describe(background));
        QCOMPARE(describe(at(inkRight + 1, line)), describe(background));
        QVERIFY(at(2, line) != background);
        QVERIFY(at(inkRight + 8, line) != background);

        // Inside the border, wherever no control or caption lies, the frame's own background.
        const QRect caption(QPoint(inkLeft - 1, inkTop - 1), QPoint(inkRight + 1, inkBottom + 1));
        int checked = 0;
        for (int y = line + 3; y < height - 3; ++y)
            for (int x = 3; x < width - 3; ++x) {
                if (isInsideAChild(box, {x, y}) || caption.contains(x, y))
                    continue;
                ++checked;
                if (at(x, y) != background)
                    QFAIL(
                        qPrintable(QString("%1 at %2, %3").arg(describe(at(x, y))).arg(x).arg(y)));
            }
        QVERIFY(checked > 1000);
    }

    // Faces are the form's flat colour, or the palette's button colour where the form gives
    // none; the default button has a darker border all round.
    void buttonFacesAreFlat_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("focus"); // a control that is not the button
        QTest::addColumn<QColor>("face");   // invalid: the palette's button colour
        QTest::addColumn<bool>("isDefault");
        const QColor lightGrey(0xE0, 0xE0, 0xE0), system;
        const auto name = [](Switch button) { return MainControls::controlName(button); };
        struct Row {
            const char* what;
            const char* form;
            const char* button;
            const char* focus;
            QColor face;
            bool isDefault;
        };
        const Row rows[] = {
            {"Sell Gecko", "frmMain", name(Switch::SellButton), name(Switch::BuyButton), lightGrey,
             false},
            {"Buy Gecko", "frmMain", name(Switch::BuyButton), name(Switch::SellButton), lightGrey,
             false},
            {"End Turn, switched off", "frmMain", name(Switch::EndTurnButton),
             name(Switch::SellButton), lightGrey, false},
            {"New Game OK", "frmNgame", "cmdNgokbtn", "txtCorpname", lightGrey, true},
            {"New Game Cancel", "frmNgame", "cmdNgcnclbtn", "txtCorpname", lightGrey, false},
            {"Buy", "frmBgecko", "cmdOK", "txtGecko", system, true},
            {"Buy Cancel", "frmBgecko", "cmdCancel", "txtGecko", system, false},
            {"Sell", "frmSgecko", "cmdOK", "txtGecko", system, true},
            {"Sell Cancel", "frmSgecko", "cmdCancel", "txtGecko", system, false},
            {"How to play Close", "frmHtp", "Command1", "Text1", QColor(0xC0, 0xC0, 0xC0), true},
            {"About OK", "frmAbout", "cmdOK", "Picture1", system, true},
        };
        for (const Row& row : rows)
            QTest::newRow(row.what)
                << row.form << row.button << row.focus << row.face << row.isDefault;
    }

    void buttonFacesAreFlat() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        QFETCH(QString, focus);
        QFETCH(QColor, face);
        QFETCH(bool, isDefault);
        if (form == "frmMain")
            for (Switch s : {Switch::BuyButton, Switch::SellButton})
                fixture.state().setSwitch(s, true);
        QWidget* host = fixture.openForm(form);
        QVERIFY(host);
        QVERIFY(velmora::testing::activate(host));
        QVERIFY(QTest::qWaitForWindowActive(host));
        host->findChild<QWidget*>(focus)->setFocus(Qt::TabFocusReason);
        auto* pushButton = host->findChild<QPushButton*>(button);
        QVERIFY(!pushButton->hasFocus());
        if (!face.isValid())
            face = QApplication::palette().color(QPalette::Button);

        const QImage image = pushButton->grab().toImage();
        const int width = image.width(), height = image.height();
        const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
        // A flat face between the bevel and the caption, clear of any focus mark.
        for (int y = 3; y < height - 3; ++y)
            for (int x = 3; x < 9; ++x)
                QCOMPARE(describe(at(x, y)), describe(face));
        // Rows clear of the caption are face from bevel to bevel.
        for (int x = 3; x < width - 3; ++x)
            QCOMPARE(describe(at(x, 4)), describe(face));

        const QColor corner = at(0, 0);
        QList<QColor> outer;
        for (int x = 0; x < width; ++x)
            outer << at(x, 0) << at(x, height - 1);
        for (int y = 0; y < height; ++y)
            outer << at(0, y) << at(width - 1, y);
        if (isDefault) {
            QVERIFY(pushButton->isDefault());
            for (const QColor& color : outer)
                QCOMPARE(describe(color), describe(corner));
            QVERIFY(qGray(corner.rgb()) < qGray(face.rgb()));
        } else {
            // Raised: lit above and left, shaded below and right.
            QVERIFY(qGray(at(width / 2, 0).rgb()) > qGray(face.rgb()));
            QVERIFY(qGray(at(0, height / 2).rgb()) > qGray(face.rgb()));
            QVERIFY(qGray(at(width / 2, height - 1).rgb()) < qGray(face.rgb()));
            QVERIFY(qGray(at(width - 1, height / 2).rgb()) < qGray(face.rgb()));
        }
    }

    // Held down, a button is flat inside a dark grey line, within the black marking that
    // the focused button carries.
    void aPressedButtonIsFlatInADarkGreyLine() {
        QWidget* host = fixture.openForm("frmNgame");
        QVERIFY(host);
        QApplication::setActiveWindow(host);
        QVERIFY(QTest::qWaitForWindowActive(host));
        auto* cancel = host->findChild<QPushButton*>("cmdNgcnclbtn");
        cancel->setFocus(Qt::MouseFocusReason);
        cancel->setDown(true);
        const QImage image = cancel->grab().toImage();
        cancel->setDown(false);
        const QPalette& palette = cancel->palette();
        const int middle = image.height() / 2;
        QCOMPARE(describe(image.pixelColor(0, middle)), describe(palette.color(QPalette::Shadow)));
        QCOMPARE(describe(image.pixelColor(1, middle)), describe(palette.color(QPalette::Dark)));
        QCOMPARE(describe(image.pixelColor(image.width() - 2, middle)),
                 describe(palette.color(QPalette::Dark)));
        QCOMPARE(describe(image.pixelColor(2, middle)), describe(palette.color(QPalette::Button)));
    }

    // The focused button shows a dotted rectangle inside its bevel, and takes the darker
    // border of the default button while it has the focus.
    void aFocusedButtonShowsADottedRectangle_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("button");
        QTest::newRow("New Game Cancel") << "frmNgame"
                                         << "cmdNgcnclbtn";
        QTest::newRow("Buy") << "frmBgecko"
                             << "cmdOK";
        QTest::newRow("How to play Close") << "frmHtp"
                                           << "Command1";
        QTest::newRow("Buy Gecko of the main window")
            << "frmMain" << MainControls::controlName(Switch::BuyButton);
    }

    void aFocusedButtonShowsADottedRectangle() {
        QFETCH(QString, form);
        QFETCH(QString, button);
        fixture.state().setSwitch(Switch::BuyButton, true);
        QWidget* host = fixture.openForm(form);
        QVERIFY(host);
        QVERIFY(velmora::testing::activate(host));
        QVERIFY(QTest::qWaitForWindowActive(host));
        auto* pushButton = host->findChild<QPushButton*>(button);
        pushButton->setFocus(Qt::TabFocusReason);
        QVERIFY(pushButton->hasFocus());

        const QImage image = pushButton->grab().toImage();
        const int width = image.width(), height = image.height();
        const auto at = [&](int x, int y) { return image.pixelColor(x, y); };
        const QColor face = at(3, height / 2);
        for (int y : {4, height - 5}) {
            int dots = 0;
            for (int x = 4; x < width - 4; ++x) {
                const bool dot = at(x, y) != face;
                dots += dot;
                if (dot && x > 4)
                    QVERIFY2(at(x - 1, y) == face, qPrintable(QString("at %1, %2").arg(x).arg(y)));
            }
            QVERIFY2(std::abs(2 * dots - (width - 8)) <= 2, qPrintable(QString::number(dots)));
        }
        // Nothing of the mark right of the rectangle.
        for (int y = 4; y < height - 4; ++y)
            QCOMPARE(describe(at(width - 4, y)), describe(face));
        QVERIFY(qGray(at(0, height / 2).rgb()) < qGray(face.rgb()));
        QCOMPARE(describe(at(0, 0)), describe(at(width - 1, height - 1)));
    }

    // Sunken: grey and black above and left, white and light grey below and right.
    void textBoxesHaveASunkenTwoLineBorder_data() {
        QTest::addColumn<QString>("box");
        QTest::newRow("Corporation Name") << "txtCorpname";
        QTest::newRow("Boss Name") << "txtBossname";
        QTest::newRow("E-mail") << "txtEmail";
    }

    void textBoxesHaveASunkenTwoLineBorder() {
        QFETCH(QString, box);
        const QImage image =
            fixture.openForm("frmNgame")->findChild<QLineEdit*>(box)->grab().toImage();
        COMPARE_EDGES(image, 0, kGrey, kGrey, kWhite, kWhite);
        COMPARE_EDGES(image, 1, kBlack, kBlack, kLightGrey, kLightGrey);
        QCOMPARE(describe(image.pixelColor(2, 2)), kWhite);
    }

    // Round and sunken, white inside, a black dot on the selected one only.
    void optionButtonsAreRoundAndSunkenWithABlackDot_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("selected");
        QTest::newRow("Easy, selected") << "optEasy" << true;
        QTest::newRow("Normal") << "optMedium" << false;
        QTest::newRow("Hard") << "optHard" << false;
    }

    // The caption starts the label spacing (6) after the 14-pixel indicator, the focus
    // rectangle 3 pixels before the caption, and the clickable area ends with the focus
    // rectangle: where Qt 6.4 and 6.8 put them (Qt 6.11 put all three a pixel to the left).
    void optionButtonCaptionsStandWhereTheyDid() {
        QRadioButton option("Easy ($1000)");
        option.setFont(QFont("Liberation Sans", 8));
        option.resize(150, 20);
        QStyleOptionButton button;
        button.initFrom(&option);
        button.text = option.text();
        const auto rect = [&](QStyle::SubElement element) {
            return option.style()->subElementRect(element, &button, &option);
        };
        QCOMPARE(rect(QStyle::SE_RadioButtonIndicator), QRect(0, 3, 14, 14));
        QCOMPARE(rect(QStyle::SE_RadioButtonContents), QRect(20, 0, 130, 20));
        const QRect focus = rect(QStyle::SE_RadioButtonFocusRect);
        QCOMPARE(focus.left(), 17);
        QCOMPARE(rect(QStyle::SE_RadioButtonClickRect), QRect(0, 1, focus.right() + 1, 18));

        // And the button draws its caption there: right of the indicator, its pixels are
        // those of the caption drawn alone in the contents rectangle.
        const QImage drawn = option.grab().toImage();
        QImage alone(drawn.size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(drawn.pixelColor(drawn.width() - 1, 0));
        {
            QPainter painter(&alone);
            painter.setFont(option.font());
            QStyleOptionButton label = button;
            label.rect = rect(QStyle::SE_RadioButtonContents);
            option.style()->drawControl(QStyle::CE_RadioButtonLabel, &label, &painter, &option);
        }
        int ink = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 15; x < drawn.width(); ++x) {
                QCOMPARE(drawn.pixelColor(x, y).name(), alone.pixelColor(x, y).name());
                ink += alone.pixelColor(x, y) != alone.pixelColor(drawn.width() - 1, 0);
            }
        QVERIFY(ink > 20);
    }

    void optionButtonsAreRoundAndSunkenWithABlackDot() {
        QFETCH(QString, option);
        QFETCH(bool, selected);
        auto* button = fixture.openForm("frmNgame")->findChild<QRadioButton*>(option);
        QCOMPARE(button->isChecked(), selected);
        QStyleOptionButton styleOption;
        styleOption.initFrom(button);
        const QRect indicator =
            button->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &styleOption, button);
        const QImage image = button->grab(indicator).toImage();
        const int left = (image.width() - 12) / 2, top = (image.height() - 12) / 2;
        const auto at = [&](int x, int y) { return describe(image.pixelColor(left + x, top + y)); };
        QCOMPARE(at(5, 0), kGrey);   // outer, above
        QCOMPARE(at(0, 5), kGrey);   // outer, left
        QCOMPARE(at(5, 1), kBlack);  // inner, above
        QCOMPARE(at(5, 11), kWhite); // outer, below
        QCOMPARE(at(11, 5), kWhite); // outer, right
        QCOMPARE(at(10, 5), kLightGrey);
        QCOMPARE(at(0, 0), describe(button->palette().color(QPalette::Window))); // round
        QCOMPARE(at(3, 3), kWhite);
        QCOMPARE(at(5, 5), selected ? kBlack : kWhite);
        QCOMPARE(at(6, 6), selected ? kBlack : kWhite);
    }

    void aSwitchedOffCaptionIsEmbossed() {
        auto* endTurn = fixture.button(Switch::EndTurnButton);
        QVERIFY(!endTurn->isEnabled());
        const QImage image = endTurn->grab().toImage();
        verifyEmbossed(image, image.rect().adjusted(4, 4, -5, -5));
    }

    // Raised: light grey and white above and left, black and grey below and right; the
    // highlighted item navy with white text, a switched-off item embossed.
    void menusAreRaisedWithANavyHighlight() {
        fixture.showActive();
        QMenu* file = fixture.window().menuBar()->findChild<QMenu*>("mnuFile");
        QVERIFY(file);
        file->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(file));
        QAction* exit = fixture.action("mnuExit");
        file->setActiveAction(exit);
        const QImage image = file->grab().toImage();
        file->hide();
        QVERIFY(velmora::testing::activate(&fixture.window()));
        COMPARE_EDGES(image, 0, kLightGrey, kLightGrey, kBlack, kBlack);
        COMPARE_EDGES(image, 1, kWhite, kWhite, kGrey, kGrey);

        const QRect item = file->actionGeometry(exit);
        int navy = 0, white = 0;
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.left(); x <= item.right(); ++x) {
                const QString color = describe(image.pixelColor(x, y));
                navy += color == kNavy;
                white += color == kWhite;
            }
        QVERIFY2(white >= 10 && navy > 10 * white,
                 qPrintable(QString("navy %1, white %2").arg(navy).arg(white)));
        // Flat: navy to the item's edges.
        for (int x = item.left(); x <= item.right(); ++x) {
            QCOMPARE(describe(image.pixelColor(x, item.top())), kNavy);
            QCOMPARE(describe(image.pixelColor(x, item.bottom())), kNavy);
        }

        QAction* open = fixture.action("mnuOgame");
        QVERIFY(!open->isEnabled());
        verifyEmbossed(image, file->actionGeometry(open));
        // A menu item's shadow is etched in full white: as much of it as of the grey ink.
        int grey = 0;
        white = 0;
        const QRect openItem = file->actionGeometry(open);
        for (int y = openItem.top(); y <= openItem.bottom(); ++y)
            for (int x = openItem.left(); x <= openItem.right(); ++x) {
                grey += describe(image.pixelColor(x, y)) == kGrey;
                white += describe(image.pixelColor(x, y)) == kWhite;
            }
        QVERIFY2(white >= grey, qPrintable(QString("grey %1, white %2").arg(grey).arg(white)));
    }

    // Arrow buttons at both ends, raised; a dotted track; a raised thumb when there is
    // something to scroll, none and switched-off arrows when not.
    void scrollBarsAreClassic_data() {
        QTest::addColumn<int>("maximum");
        QTest::newRow("something to scroll") << 10;
        QTest::newRow("nothing to scroll, as the rules") << 0;
    }

    void scrollBarsAreClassic() {
        QFETCH(int, maximum);
        QWidget* rules = fixture.openForm("frmHtp");
        QScrollBar* bar = rules->findChild<QPlainTextEdit*>("Text1")->verticalScrollBar();
        QCOMPARE(bar->width(), 16);
        if (maximum == 0)
            QCOMPARE(bar->maximum(), 0);
        bar->setRange(0, maximum);
        const QImage image = bar->grab().toImage();
        const int w = image.width(), h = image.height();
        const auto at = [&](int x, int y) { return describe(image.pixelColor(x, y)); };
        for (int top : {0, h - 16}) {
            QCOMPARE(at(0, top + 1), kLightGrey);
            QCOMPARE(at(1, top + 2), kWhite);
            QCOMPARE(at(w - 1, top + 8), kBlack);
            QCOMPARE(at(w - 2, top + 8), kGrey);
            QCOMPARE(at(3, top + 3), kFace);
            // The arrow's widest row, seven pixels through the middle.
            int ink = 0;
            for (int x = 2; x < w - 2; ++x)
                ink += at(x, top + (top == 0 ? 8 : 5)) == (maximum ? kBlack : kGrey);
            QCOMPARE(ink, 7);
        }
        // The track, where no thumb lies: white and face in a checkerboard.
        const int y = h - 20;
        for (int x = 2; x < w - 3; ++x) {
            QVERIFY(at(x, y) == kWhite || at(x, y) == kFace);
            QVERIFY(at(x, y) != at(x + 1, y));
            QVERIFY(at(x, y) != at(x, y + 1));
        }
        // The thumb right below the upper arrow, raised, or the track there too.
        if (maximum) {
            QCOMPARE(at(0, 17), kLightGrey);
            QCOMPARE(at(5, 20), kFace);
            QCOMPARE(at(6, 20), kFace);
        } else {
            QVERIFY(at(5, 20) != at(6, 20));
        }
    }

    // A menu bar's arrow for menus that do not fit is the platform's own, read only once drawn.
    void theMenuBarsOverflowArrowIsReadWhenDrawn() {
        int made = 0;
        const QIcon icon(new LoadOnDrawIcon([&made] {
            ++made;
            return QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        }));
        QToolButton button;
        button.setIcon(icon);
        button.sizeHint();
        const QIcon copy = icon;
        QCOMPARE(made, 0);
        QVERIFY(!copy.isNull());
        const QImage drawn = copy.pixmap(16, 10).toImage();
        copy.pixmap(8, 5);
        QCOMPARE(made, 1);

        QMenuBar bar;
        auto* overflow = bar.findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(overflow);
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        const QImage fusionArrow = fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)
                                       .pixmap(16, 10)
                                       .toImage();
        QVERIFY(!fusionArrow.isNull());
        QCOMPARE(overflow->icon().pixmap(16, 10).toImage(), fusionArrow);
        QCOMPARE(drawn, fusionArrow);
    }

    // Where a control takes the system's colours, the desktop's palette decides.
    void systemColoursFollowThePalette() {
        const QPalette before = QApplication::palette();
        QPalette desktop = before;
        desktop.setColor(QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
        desktop.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
        QApplication::setPalette(desktop);
        fixture.stop();
        newWindow();
        QWidget* about = fixture.openForm("frmAbout");
        QWidget* buy = fixture.openForm("frmBgecko");
        QWidget* newGame = fixture.openForm("frmNgame");
        const QImage ok = about->findChild<QPushButton*>("cmdOK")->grab().toImage();
        const QImage quantity = buy->findChild<QLineEdit*>("txtGecko")->grab().toImage();
        const QImage newGameOk = newGame->findChild<QPushButton*>("cmdNgokbtn")->grab().toImage();
        const QImage valueBox = fixture.field(velmora::Field::Corporation)->grab().toImage();
        QApplication::setPalette(before);
        QCOMPARE(describe(ok.pixelColor(5, ok.height() / 2)), QString("#d4d0c8"));
        QCOMPARE(describe(quantity.pixelColor(3, 3)), QString("#ffffe1"));
        QCOMPARE(describe(valueBox.pixelColor(valueBox.width() - 3, 3)), QString("#ffffe1"));
        QCOMPARE(describe(newGameOk.pixelColor(5, newGameOk.height() / 2)), QString("#e0e0e0"));
    }
};

QTEST_MAIN(ClassicLookTest)
#include "ClassicLookTest.moc"
