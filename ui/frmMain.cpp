/*
 * Builds the main window in code and keeps it in step with the game state. The controls and menus
 * are created first and entered in two maps, from field to label and from switch to button or menu
 * action. The state is then copied through those maps and observed, so later code changes state_
 * and leaves the widgets alone. Commands open modeless dialogs that share state_, or run a game
 * function directly. Runtime errors from ending a turn or saving are shown as messages.
 */
#include "frmMain.h"

#include "Artwork.h"
#include "Controls.h"
#include "LayoutUnits.h"
#include "MessageBox.h"
#include "ShapeControls.h"
#include "WindowFrame.h"
#include "frmAbout.h"
#include "frmBgecko.h"
#include "frmHtp.h"
#include "frmNgame.h"
#include "frmSgecko.h"
#include "game/AppInfo.h"
#include "game/EndTurn.h"
#include "game/ErrorMessage.h"
#include "game/RuntimeError.h"
#include "save/PlayerFile.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <optional>
#include <tuple>

using velmora::Field;
using velmora::Switch;

namespace {

const QColor& kLightBlue = DesignColor::kLightBlue;

// Gives the current date and time in the system's short formats, with seconds added where the
// short time format has none: "HH:mm" becomes "HH:mm:ss", and "h:mm AP" becomes "h:mm:ss AP".
QString BusinessStartText() {
    const QLocale locale = QLocale::system();
    QString timeFormat = locale.timeFormat(QLocale::ShortFormat);
    // Without this test a format that already shows seconds would get them twice.
    if (!timeFormat.contains('s'))
        timeFormat.replace("mm", "mm:ss");
    // One reading serves both halves; two separate readings around midnight could join the old
    // date to the new time.
    const QDateTime now = QDateTime::currentDateTime();
    return locale.toString(now.date(), QLocale::ShortFormat) + ' ' +
           locale.toString(now.time(), timeFormat);
}

// Shows a modeless window, creating it first if it is not loaded.
template <typename Window, typename Create>
void ShowWindow(QPointer<Window>& window, Create create) {
    // A QPointer turns null by itself when its window is destroyed, so a destroyed dialog is built
    // afresh here. One that still exists keeps its contents and is only brought to the front.
    if (!window)
        window = create();
    window->show();
    window->raise();
    window->activateWindow();
}

// Children of a frame take the form's default font, not the frame's caption font.
void KeepFormFont(QGroupBox* frame, const QFont& formFont) {
    // WA_SetFont marks a widget that was given a font of its own, and such a child keeps it. Only
    // children that exist at the time of the call are visited, so the frame must be filled first.
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(formFont);
}

QLabel* MakeCaption(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    QLabel* label = MakeLabel(parent, name, caption, place);
    SetBackground(label, kLightBlue);
    return label;
}

} // namespace

// A null random selects the window's own clockRandom_. Otherwise only the pointer is kept, so the
// caller's source must outlive this window.
frmMain::frmMain(velmora::RandomSource* random) : random_(random ? random : &clockRandom_) {
    setObjectName("frmMain");
    setWindowTitle(velmora::AppInfo::kTitle);
    setWindowIcon(ProgramIcon());
    setFont(FormFont());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(LayoutSize(6360, 6645));
    SetBackground(client, kLightBlue);
    setCentralWidget(client);
    // The order matters. BuildControls and BuildMenus fill the maps that ObserveState looks
    // widgets up in, and Form_Load changes the state once the callbacks are in place to show it.
    BuildControls(client);
    BuildMenus();
    ObserveState();
    Form_Load();

    // The window takes its final size before width() and height() are used for centring.
    adjustSize();
    // The screen's own origin is added because a primary screen need not start at 0. With a left
    // edge of 1920, a width of 1280 and a window 480 wide, x is 1920 + (1280 - 480) / 2 = 2320.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QPoint centred =
        screen.topLeft() + QPoint((screen.width() - width()) / 2, (screen.height() - height()) / 2);
    WindowFrame::Install(this, centred, WindowFrame::TaskBar::Listed, [this] { Exit(); });
}

// Defined in this source file, where the dialog classes behind the window pointers are complete
// types.
frmMain::~frmMain() = default;

// Creates the controls of the client area and registers those that follow the state: value labels
// in fieldLabels_, command buttons in switchControls_. Texts given as "" stay empty until
// ObserveState fills them. A new label for a field must be registered here, or the lookup in
// ObserveState fails.
void frmMain::BuildControls(QWidget* client) {
    // Taken from the form before the frames get their bold font, so that KeepFormFont can hand it
    // to their children at the end.
    const QFont formFont = font();
    const QFont frameFont = DesignFont("Arial", 9, true);

    QLabel* label1 = MakeCaption(client, "Label1", "Gecko:", {120, 0, 1215, 375});
    label1->setFont(frameFont);
    QLabel* lblGeckov = MakeCaption(client, "lblGeckov", "", {1440, 0, 1335, 255});
    lblGeckov->setFont(DesignFont("Arial", 9.75, true));
    fieldLabels_[Field::lblGeckov] = lblGeckov;
    QLabel* lblMoney = MakeCaption(client, "lblMoney", "", {2760, 0, 1455, 375});
    lblMoney->setFont(DesignFont("Arial", 9.75, true));
    fieldLabels_[Field::lblMoney] = lblMoney;
    lblMoney->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblMoney->setToolTip("current money");

    // The profile and the counters.
    QGroupBox* frame2 = MakeFrame(client, "Frame2", "Main", {120, 240, 4095, 3135});
    // One line of the profile frame: a fixed caption on the left and, on the right, the box that
    // shows a state field.
    struct Row {
        const char* captionName;
        const char* caption;
        UnitRect captionPlace;
        const char* boxName;
        Field field;
        UnitRect boxPlace;
        Qt::Alignment alignment;
    };
    const Row rows[] = {
        {"Label8",
         "Corporation Name:",
         {120, 360, 1455, 375},
         "Label14",
         Field::Label14,
         {1560, 360, 2415, 255},
         Qt::AlignLeft},
        {"Label9",
         "Boss Name:",
         {120, 720, 1455, 255},
         "Label15",
         Field::Label15,
         {1560, 720, 2415, 255},
         Qt::AlignLeft},
        {"Label10",
         "E-mail:",
         {120, 1080, 1455, 255},
         "Label16",
         Field::Label16,
         {1560, 1080, 2415, 255},
         Qt::AlignLeft},
        {"Label11",
         "Outgoing Gecko:",
         {120, 1440, 1455, 255},
         "lblGecko",
         Field::lblGecko,
         {1560, 1440, 1695, 255},
         Qt::AlignLeft},
        {"Label12",
         "Profit:",
         {120, 1800, 1575, 255},
         "lblProfit",
         Field::lblProfit,
         {1560, 1800, 1695, 255},
         Qt::AlignRight},
        {"Label13",
         "Business start at:",
         {120, 2160, 1815, 255},
         "Label19",
         Field::Label19,
         {1560, 2160, 1695, 255},
         Qt::AlignLeft},
    };
    for (const Row& row : rows) {
        MakeCaption(frame2, row.captionName, row.caption, row.captionPlace);
        QLabel* box = MakeValueBox(frame2, row.boxName, row.boxPlace);
        box->setAlignment(row.alignment | Qt::AlignTop);
        fieldLabels_[row.field] = box;
    }

    // The three command buttons and the emblem.
    QGroupBox* frame3 = MakeFrame(client, "Frame3", "Control", {4320, 0, 1935, 3375});
    // One command button: its position, the switch that enables it and the method it runs. The
    // tops are 480 units apart and a button is 375 high, which leaves gaps of 105.
    struct Command {
        const char* name;
        const char* caption;
        int top;
        const char* toolTip;
        Switch commandSwitch;
        void (frmMain::*handler)();
    };
    const Command commands[] = {
        {"cmdSgecko", "&Sell Gecko", 240, "sell your gecko(s)", Switch::cmdSgecko,
         &frmMain::ShowSellGecko},
        {"cmdBgecko", "&Buy Gecko", 720, "buy new gecko to add to your stockpile",
         Switch::cmdBgecko, &frmMain::ShowBuyGecko},
        {"endturn", "&End Turn", 1200, nullptr, Switch::endturn, &frmMain::RunEndTurn},
    };
    for (const Command& command : commands) {
        QPushButton* button =
            MakeButton(frame3, command.name, command.caption, {120, command.top, 1695, 375});
        SetButtonFace(button, DesignColor::kLightGrey);
        button->setFont(DesignFont("MS Sans Serif", 8.25, true));
        // End Turn has a null tip and is left without one.
        if (command.toolTip)
            button->setToolTip(command.toolTip);
        connect(button, &QPushButton::clicked, this, command.handler);
        // The menu entry for the same command has a separate switch, so button and entry are
        // enabled independently.
        switchControls_[command.commandSwitch] = button;
    }
    QLabel* picture1 = MakePictureBox(frame3, "Picture1", EmblemPicture(), {120, 1680, 1695, 1575});
    SetBackground(picture1, kLightBlue);
    // A label takes no focus by default. With TabFocus the picture can be reached by the Tab key
    // but not by a click, and can take its place in the focus order below.
    picture1->setFocusPolicy(Qt::TabFocus);

    // The market values. Despite its caption the frame draws no graph.
    QGroupBox* frame1 = MakeFrame(client, "Frame1", "Stock Graph", {120, 3480, 4935, 3015});
    const QColor windowColor = palette().color(QPalette::Base);
    const RectangleShape::Look panel{Qt::black, windowColor, Qt::red};
    PlaceControl(new RectangleShape(frame1, panel), "Shape1", {120, 240, 2175, 2055});
    const QPixmap tradePicture = TradePicture();
    QLabel* picture20 = MakePictureBox(frame1, "Picture2(0)", tradePicture, {360, 480, 1575, 1575});
    picture20->setFocusPolicy(Qt::TabFocus);
    // The vertical divider at 2400 stands between the two panels: the left one ends at 120 + 2175
    // = 2295 and the right one begins at 2520.
    auto* line1 =
        new LineShape(frame1, {2400, 240}, {2400, 2880}, palette().color(QPalette::WindowText), 1);
    line1->setObjectName("Line1");
    PlaceControl(new RectangleShape(frame1, panel), "Shape2", {2520, 240, 2295, 2055});
    MakeCaption(frame1, "Label2", "Sell Value (every 1 of gecko)", {120, 2400, 2175, 255});
    MakeCaption(frame1, "Label3", "Buy value (every 1 of gecko)", {2520, 2400, 2175, 255});
    const std::tuple<const char*, Field, UnitRect> marketValues[] = {
        {"lblSvalue", Field::lblSvalue, {120, 2640, 2175, 255}},
        {"lblBvalue", Field::lblBvalue, {2880, 2640, 1935, 255}}};
    for (const auto& [name, field, place] : marketValues) {
        QLabel* value = MakeLabel(frame1, name, "", place);
        SetBackground(value, Qt::white);
        SetForeground(value, Qt::red);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        value->setFont(DesignFont("MS Sans Serif", 8.25, true));
        fieldLabels_[field] = value;
    }

    // This picture is a child of the client area and not of Frame1, so its place is in client
    // units. Less the frame's origin of {120, 3480} it lies at {2880, 480}, inside Shape2. It has
    // to be stacked above its sibling Frame1, which would otherwise cover it.
    QLabel* picture21 =
        MakePictureBox(client, "Picture2(1)", tradePicture, {3000, 3960, 1575, 1575});
    picture21->setFocusPolicy(Qt::TabFocus);
    picture21->raise();

    // Runs after the frames have been filled, since KeepFormFont sees only existing children.
    // Labels and buttons that were given a font above keep it.
    for (QGroupBox* frame : {frame1, frame2, frame3}) {
        SetBackground(frame, kLightBlue);
        frame->setFont(frameFont);
        KeepFormFont(frame, formFont);
    }

    // switchControls_ holds buttons and menu actions alike, so its entries are cast back to
    // widgets here. Tab goes from Sell to Buy, through the three pictures and then to End Turn.
    const QList<QWidget*> focusOrder{qobject_cast<QWidget*>(switchControls_[Switch::cmdSgecko]),
                                     qobject_cast<QWidget*>(switchControls_[Switch::cmdBgecko]),
                                     picture1,
                                     picture20,
                                     picture21,
                                     qobject_cast<QWidget*>(switchControls_[Switch::endturn])};
    // Qt links the chain pair by pair, so the pairs must run from front to back; six controls make
    // five calls.
    for (qsizetype i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
}

// Builds the menu bar from a table and enters the items that carry a switch in switchControls_,
// beside the buttons. The enabled flags of those items hold only until ObserveState applies the
// state's switches.
void frmMain::BuildMenus() {
    // One menu entry. A caption of "-" stands for a separator, a null handler leaves the entry
    // unconnected, and commandSwitch is set just for entries whose availability follows the game
    // state.
    struct Item {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
        bool enabled;
        void (frmMain::*handler)();
        std::optional<Switch> commandSwitch = std::nullopt;
    };
    struct Menu {
        const char* name;
        const char* caption;
        std::vector<Item> items;
    };
    const Menu menus[] = {
        {"mnuFile",
         "&File",
         {{"mnuNgame", "&New Game", Qt::Key_F2, true, &frmMain::ShowNewGame},
          {"mnuOgame", "&Open Game", Qt::Key_F3, false, &frmMain::OpenGame},
          {"mnuSgame", "&Save Game", Qt::Key_F4, false, &frmMain::SaveGame},
          {"horbar", "-", {}, true, nullptr},
          {"mnuExit", "E&xit", Qt::Key_F9, true, &frmMain::Exit}}},
        {"control",
         "&Control",
         {{"sellgeckomenu",
           "Sell gecko..",
           {},
           true,
           &frmMain::ShowSellGecko,
           Switch::sellgeckomenu},
          {"buygeckomenu", "Buy gecko..", {}, true, &frmMain::ShowBuyGecko, Switch::buygeckomenu},
          {"endturnmenu", "End turn..", {}, true, &frmMain::RunEndTurn, Switch::endturnmenu}}},
        {"mnuOption",
         "&Option",
         {{"mnuSpeed", "&Speed", Qt::Key_F5, false, nullptr},
          {"mnuBclass", "Business &Class", Qt::Key_F6, false, nullptr}}},
        {"mnuWin",
         "&Help",
         {{"mnuHtp", "&How to play", Qt::Key_F1, true, &frmMain::ShowHowToPlay},
          {"mnuAbout", "&About", {}, true, &frmMain::ShowAbout}}},
    };
    menuBar()->setObjectName("menuBar");
    for (const Menu& menu : menus) {
        QMenu* qmenu = menuBar()->addMenu(menu.caption);
        qmenu->setObjectName(menu.name);
        // The menu and the action that represents it in the bar are two objects, so both are given
        // the name.
        qmenu->menuAction()->setObjectName(menu.name);
        for (const Item& item : menu.items) {
            // A separator is an action too, so it passes through the same setters below, with an
            // empty shortcut.
            QAction* action = QString(item.caption) == "-" ? qmenu->addSeparator()
                                                           : qmenu->addAction(item.caption);
            action->setObjectName(item.name);
            action->setShortcut(item.shortcut);
            action->setEnabled(item.enabled);
            if (item.handler)
                connect(action, &QAction::triggered, this, item.handler);
            if (item.commandSwitch)
                switchControls_[*item.commandSwitch] = action;
        }
    }
}

// Shows the current state in the widgets and then registers the same two callbacks for later
// changes, so first display and updates take one path. The callbacks hold this, so they must not
// be called after the window is gone.
void frmMain::ObserveState() {
    const auto showField = [this](Field field, const std::string& text) {
        // at() throws for a field that has no label, where operator[] would insert a null pointer
        // and then crash.
        fieldLabels_.at(field)->setText(QString::fromStdString(text));
    };
    const auto showSwitch = [this](Switch commandSwitch, bool on) {
        // Buttons and menu actions share only QObject as a base, but both have a Qt property
        // called "enabled", so setting it by name works for either.
        switchControls_.at(commandSwitch)->setProperty("enabled", on);
    };
    for (const auto& [field, label] : fieldLabels_)
        showField(field, state_.text(field));
    for (Switch s : {Switch::cmdBgecko, Switch::buygeckomenu, Switch::cmdSgecko,
                     Switch::sellgeckomenu, Switch::endturn, Switch::endturnmenu})
        showSwitch(s, state_.isOn(s));
    state_.observe(showField, showSwitch);
}

// Sets the opening state through state_ and relies on the callbacks from ObserveState to bring it
// to the widgets. The start time is written once and does not advance.
void frmMain::Form_Load() {
    for (Switch s : {Switch::cmdSgecko, Switch::endturn, Switch::sellgeckomenu,
                     Switch::buygeckomenu, Switch::endturnmenu})
        state_.setSwitch(s, false);
    state_.setText(Field::Label19, BusinessStartText().toStdString());
}

void frmMain::ShowMessage(const std::string& text) {
    ShowMessageBox(this, QString::fromStdString(text));
}

// The dialog works on this window's state_ and random source by reference, so its changes show
// here through the observer callbacks.
void frmMain::ShowNewGame() {
    ShowWindow(newGame_, [this] { return new frmNgame(state_, *random_, this); });
}

// The message callback captures this window, which is also passed as the dialog's owner; the
// window has to live as long as the dialog can call it.
void frmMain::ShowBuyGecko() {
    ShowWindow(buyGecko_, [this] {
        return new frmBgecko(
            state_, [this](const std::string& text) { ShowMessage(text); }, this);
    });
}

void frmMain::ShowSellGecko() {
    ShowWindow(sellGecko_, [this] {
        return new frmSgecko(
            state_, [this](const std::string& text) { ShowMessage(text); }, this);
    });
}

void frmMain::ShowHowToPlay() {
    ShowWindow(howToPlay_, [this] { return new frmHtp(this); });
}

void frmMain::ShowAbout() {
    ShowWindow(about_, [this] { return new frmAbout(this); });
}

// Catches the error here because Qt does not support exceptions that leave a slot and pass through
// its event loop. Changes made to the state before the throw are not undone by this method.
void frmMain::RunEndTurn() {
    try {
        velmora::EndTurn(state_, *random_, [this](const std::string& text) { ShowMessage(text); });
    } catch (const velmora::RuntimeError& error) {
        // Only a money text that is no number gets here; the game goes on.
        ShowMessage(velmora::ErrorMessage(error));
    }
}

void frmMain::OpenGame() {
    velmora::LoadListFromFile(velmora::PlayerFilePath(velmora::ProgramFolder()), state_);
}

// Uses the same path expression as OpenGame, so saving and loading work on one player file in the
// program folder. A runtime error becomes a message and the window stays open.
void frmMain::SaveGame() {
    try {
        velmora::SaveListToFile(velmora::PlayerFilePath(velmora::ProgramFolder()), state_);
    } catch (const velmora::RuntimeError& error) {
        ShowMessage(velmora::ErrorMessage(error));
    }
}

// Only asks the event loop to end with code 0. The call returns at once, and the application
// leaves when control is back in the loop. The menu entry and the window frame's callback both
// come here.
void frmMain::Exit() {
    QCoreApplication::exit(0);
}
