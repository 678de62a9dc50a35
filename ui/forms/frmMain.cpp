// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmMain.h"

#include "Accessibility.h"
#include "AppInfo.h"
#include "Artwork.h"
#include "BusinessStart.h"
#include "Controls.h"
#include "EndTurn.h"
#include "ErrorMessage.h"
#include "FontWarmUp.h"
#include "LayoutUnits.h"
#include "MainControls.h"
#include "MessageBox.h"
#include "PlayerFile.h"
#include "RuntimeError.h"
#include "ShapeControls.h"
#include "WindowFrame.h"
#include "frmAbout.h"
#include "frmBgecko.h"
#include "frmHtp.h"
#include "frmNgame.h"
#include "frmSgecko.h"

#include <QApplication>
#include <QDateTime>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>
#include <optional>

using MainControls::controlName;
using velmora::Field;
using velmora::Switch;

namespace {

const QColor& kLightBlue = DesignColor::kLightBlue;

// Shows a modeless window, creating it first if it is not loaded; a new window's fonts load
// while the window manager maps it.
template <typename Window, typename Create>
void showWindow(QPointer<Window>& window, Create create) {
    const bool first = !window;
    if (first)
        window = create();
    window->show();
    window->raise();
    window->activateWindow();
    if (first)
        warmUpFonts(*window);
}

// Children of a frame take the form's default font, not the frame's caption font.
void keepFormFont(QGroupBox* frame, const QFont& formFont) {
    for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->testAttribute(Qt::WA_SetFont))
            child->setFont(formFont);
}

// A picture the player can Tab to, as designed, named for a screen reader.
QLabel* makeFocusablePicture(QWidget* parent, const char* name, const QPixmap& picture,
                             UnitRect place, const char* spokenName) {
    QLabel* box = makePictureBox(parent, name, picture, place);
    box->setFocusPolicy(Qt::TabFocus);
    box->setAccessibleName(spokenName);
    makePicture(box);
    return box;
}

QLabel* makeCaption(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    QLabel* label = makeLabel(parent, name, caption, place);
    setBackground(label, kLightBlue);
    return label;
}

struct MenuItem {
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
    std::vector<MenuItem> items;
};

// A command switch's item takes its name from the switch and joins the switch controls.
void addMenu(QMenuBar* bar, const Menu& menu, frmMain* window,
             std::map<Switch, QObject*>& switchControls) {
    QMenu* qmenu = bar->addMenu(menu.caption);
    qmenu->setObjectName(menu.name);
    qmenu->menuAction()->setObjectName(menu.name);
    for (const MenuItem& item : menu.items) {
        QAction* action =
            QString(item.caption) == "-" ? qmenu->addSeparator() : qmenu->addAction(item.caption);
        action->setObjectName(item.commandSwitch ? controlName(*item.commandSwitch) : item.name);
        action->setShortcut(item.shortcut);
        action->setEnabled(item.enabled);
        if (item.handler)
            QObject::connect(action, &QAction::triggered, window, item.handler);
        if (item.commandSwitch)
            switchControls[*item.commandSwitch] = action;
    }
}

} // namespace

frmMain::frmMain(velmora::RandomSource* random) : random_(random ? random : &clockRandom_) {
    setObjectName("frmMain");
    setWindowTitle(velmora::AppInfo::kTitle);
    setWindowIcon(programIcon());
    setFont(formFont());
    // Pop-ups are windows of their own and take no font from their parents: by class, so
    // that a menu Qt makes later (the overflow arrow's, a text box's) has it too.
    QApplication::setFont(popupFont(), "QMenu");
    QToolTip::setFont(popupFont());

    auto* client = new QWidget(this);
    client->setObjectName("client");
    client->setFixedSize(layoutSize(6360, 6645));
    setBackground(client, kLightBlue);
    setCentralWidget(client);
    buildControls(client);
    buildMenus();
    observeState();
    load();
    // From the load on, a command's report says which commands it switched on or off.
    for (Switch s : {Switch::SellButton, Switch::BuyButton, Switch::EndTurnButton})
        reportSwitch(qobject_cast<QPushButton*>(switchControls_.at(s)));

    adjustSize();
    WindowFrame::install(this, QPoint(), WindowFrame::TaskBar::Listed, [this] {
        exit();
    })->centreFrameOnScreen();
}

// The windows it opened may watch the state, a member gone before QWidget deletes the
// children: every window it owns goes first, whatever the window.
frmMain::~frmMain() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            delete child;
}

void frmMain::buildControls(QWidget* client) {
    buildCounters(client);
    const QPixmap tradeArt = tradePicture();
    QGroupBox* frame2 = buildMainFrame(client);
    QGroupBox* frame3 = buildControlFrame(client);
    QGroupBox* frame1 = buildStockGraphFrame(client, tradeArt);
    makeFocusablePicture(client, "Picture2(1)", tradeArt, {3000, 3960, 1575, 1575}, "Trade picture")
        ->raise();

    const QFont frameFont = designFont("Arial", 9, true);
    for (QGroupBox* frame : {frame1, frame2, frame3}) {
        setBackground(frame, kLightBlue);
        frame->setFont(frameFont);
        keepFormFont(frame, font());
    }
    nameValueFields();
    setFocusOrder();
}

// The stock and the money above the frames.
void frmMain::buildCounters(QWidget* client) {
    QLabel* label1 = makeCaption(client, "Label1", "Gecko:", {120, 0, 1215, 375});
    label1->setFont(designFont("Arial", 9, true));
    QLabel* lblGeckov = makeCaption(client, controlName(Field::Stock), "", {1440, 0, 1335, 255});
    lblGeckov->setFont(designFont("Arial", 9.75, true));
    fieldLabels_[Field::Stock] = lblGeckov;
    QLabel* lblMoney = makeCaption(client, controlName(Field::Money), "", {2760, 0, 1455, 375});
    lblMoney->setFont(designFont("Arial", 9.75, true));
    fieldLabels_[Field::Money] = lblMoney;
    lblMoney->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblMoney->setToolTip("current money");
}

// The profile and the counters.
QGroupBox* frmMain::buildMainFrame(QWidget* client) {
    QGroupBox* frame2 = makeFrame(client, "Frame2", "Main", {120, 240, 4095, 3135});
    struct Row {
        const char* captionName;
        const char* caption;
        UnitRect captionPlace;
        Field field;
        UnitRect boxPlace;
        Qt::Alignment alignment;
    };
    // clang-format off
    const Row rows[] = {
        {"Label8",  "Corporation Name:",  {120, 360, 1455, 375},  Field::Corporation,   {1560, 360, 2415, 255},  Qt::AlignLeft},
        {"Label9",  "Boss Name:",         {120, 720, 1455, 255},  Field::Boss,          {1560, 720, 2415, 255},  Qt::AlignLeft},
        {"Label10", "E-mail:",            {120, 1080, 1455, 255}, Field::Email,         {1560, 1080, 2415, 255}, Qt::AlignLeft},
        {"Label11", "Outgoing Gecko:",    {120, 1440, 1455, 255}, Field::Outgoing,      {1560, 1440, 1695, 255}, Qt::AlignLeft},
        {"Label12", "Profit:",            {120, 1800, 1575, 255}, Field::Profit,        {1560, 1800, 1695, 255}, Qt::AlignRight},
        {"Label13", "Business start at:", {120, 2160, 1815, 255}, Field::BusinessStart, {1560, 2160, 1695, 255}, Qt::AlignLeft},
    };
    // clang-format on
    for (const Row& row : rows) {
        makeCaption(frame2, row.captionName, row.caption, row.captionPlace);
        QLabel* box = makeValueBox(frame2, controlName(row.field), row.boxPlace);
        box->setAlignment(row.alignment | Qt::AlignTop);
        fieldLabels_[row.field] = box;
    }
    return frame2;
}

// The three command buttons and the emblem.
QGroupBox* frmMain::buildControlFrame(QWidget* client) {
    QGroupBox* frame3 = makeFrame(client, "Frame3", "Control", {4320, 0, 1935, 3375});
    struct Command {
        Switch commandSwitch;
        const char* caption;
        int top;
        const char* toolTip;
        void (frmMain::*handler)();
    };
    // clang-format off
    const Command commands[] = {
        {Switch::SellButton,    "&Sell Gecko", 240,  "sell your gecko(s)",                     &frmMain::showSellGecko},
        {Switch::BuyButton,     "&Buy Gecko",  720,  "buy new gecko to add to your stockpile", &frmMain::showBuyGecko},
        {Switch::EndTurnButton, "&End Turn",   1200, nullptr,                                  &frmMain::runEndTurn},
    };
    // clang-format on
    for (const Command& command : commands) {
        QPushButton* button = makeButton(frame3, controlName(command.commandSwitch),
                                         command.caption, {120, command.top, 1695, 375});
        setButtonFace(button, DesignColor::kLightGrey);
        button->setFont(designFont("MS Sans Serif", 8.25, true));
        if (command.toolTip)
            button->setToolTip(command.toolTip);
        connect(button, &QPushButton::clicked, this, command.handler);
        sayWhenRefused(button);
        switchControls_[command.commandSwitch] = button;
    }
    setBackground(makeFocusablePicture(frame3, "Picture1", emblemPicture(), {120, 1680, 1695, 1575},
                                       "Emblem"),
                  kLightBlue);
    return frame3;
}

// The market values. Despite its caption the frame draws no graph.
QGroupBox* frmMain::buildStockGraphFrame(QWidget* client, const QPixmap& tradeArt) {
    QGroupBox* frame1 = makeFrame(client, "Frame1", "Stock Graph", {120, 3480, 4935, 3015});
    const QColor windowColor = palette().color(QPalette::Base);
    const RectangleShape::Look panel{Qt::black, windowColor, Qt::red};
    placeControl(new RectangleShape(frame1, panel), "Shape1", {120, 240, 2175, 2055});
    makeFocusablePicture(frame1, "Picture2(0)", tradeArt, {360, 480, 1575, 1575}, "Trade picture");
    auto* line1 =
        new LineShape(frame1, {2400, 240}, {2400, 2880}, palette().color(QPalette::WindowText), 1);
    line1->setObjectName("Line1");
    placeControl(new RectangleShape(frame1, panel), "Shape2", {2520, 240, 2295, 2055});
    makeCaption(frame1, "Label2", "Sell Value (every 1 of gecko)", {120, 2400, 2175, 255});
    makeCaption(frame1, "Label3", "Buy value (every 1 of gecko)", {2520, 2400, 2175, 255});
    const std::pair<Field, UnitRect> marketValues[] = {{Field::SellValue, {120, 2640, 2175, 255}},
                                                       {Field::BuyValue, {2880, 2640, 1935, 255}}};
    for (const auto& [field, place] : marketValues) {
        QLabel* value = makeLabel(frame1, controlName(field), "", place);
        setBackground(value, Qt::white);
        setForeground(value, Qt::red);
        value->setAlignment(Qt::AlignRight | Qt::AlignTop);
        value->setFont(designFont("MS Sans Serif", 8.25, true));
        fieldLabels_[field] = value;
    }
    return frame1;
}

// What a screen reader calls each value field: its caption, or what it holds where the
// window shows no caption. A prompt beside its field is read with the field.
void frmMain::nameValueFields() {
    const struct {
        Field field;
        const char* caption;
        const char* prompt;
    } fieldNames[] = {
        {Field::Money, "Money", nullptr},
        {Field::Stock, "Gecko stock", "Label1"},
        {Field::Outgoing, "Outgoing Gecko", "Label11"},
        {Field::BuyValue, "Buy value", nullptr},
        {Field::SellValue, "Sell value", nullptr},
        {Field::Profit, "Profit", "Label12"},
        {Field::Corporation, "Corporation Name", "Label8"},
        {Field::Boss, "Boss Name", "Label9"},
        {Field::Email, "E-mail", "Label10"},
        {Field::BusinessStart, "Business start at", "Label13"},
    };
    for (const auto& [field, caption, prompt] : fieldNames)
        makeValueField(fieldLabels_.at(field), caption,
                       prompt ? findChild<QLabel*>(prompt) : nullptr);
}

// Tab runs through the buttons and, as designed, the pictures between them.
void frmMain::setFocusOrder() {
    const auto button = [this](Switch s) { return qobject_cast<QWidget*>(switchControls_.at(s)); };
    const auto picture = [this](const char* name) { return findChild<QWidget*>(name); };
    const QList<QWidget*> focusOrder{button(Switch::SellButton), button(Switch::BuyButton),
                                     picture("Picture1"),        picture("Picture2(0)"),
                                     picture("Picture2(1)"),     button(Switch::EndTurnButton)};
    for (qsizetype i = 0; i + 1 < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i], focusOrder[i + 1]);
}

void frmMain::buildMenus() {
    // clang-format off
    const Menu menus[] = {
        {"mnuFile", "&File", {
            {"mnuNgame", "&New Game",  Qt::Key_F2, true,  &frmMain::showNewGame},
            {"mnuOgame", "&Open Game", Qt::Key_F3, false, &frmMain::openGame},
            {"mnuSgame", "&Save Game", Qt::Key_F4, false, &frmMain::saveGame},
            {"horbar",   "-",          {},         true,  nullptr},
            {"mnuExit",  "E&xit",      Qt::Key_F9, true,  &frmMain::exit}}},
        {"control", "&Control", {
            {nullptr, "Sell gecko..", {}, true, &frmMain::showSellGecko, Switch::SellMenuItem},
            {nullptr, "Buy gecko..",  {}, true, &frmMain::showBuyGecko,  Switch::BuyMenuItem},
            {nullptr, "End turn..",   {}, true, &frmMain::runEndTurn,    Switch::EndTurnMenuItem}}},
        {"mnuOption", "&Option", {
            {"mnuSpeed",  "&Speed",          Qt::Key_F5, false, nullptr},
            {"mnuBclass", "Business &Class", Qt::Key_F6, false, nullptr}}},
        {"mnuWin", "&Help", {
            {"mnuHtp",   "&How to play", Qt::Key_F1, true, &frmMain::showHowToPlay},
            {"mnuAbout", "&About",       {},         true, &frmMain::showAbout}}},
    };
    // clang-format on
    menuBar()->setObjectName("menuBar");
    for (const Menu& menu : menus)
        addMenu(menuBar(), menu, this, switchControls_);
    sayFocusAfterMenus(menuBar());
}

void frmMain::observeState() {
    const auto showField = [this](Field field, const std::string& text) {
        showValue(fieldLabels_.at(field), QString::fromStdString(text));
    };
    const auto showSwitch = [this](Switch commandSwitch, bool on) {
        switchControls_.at(commandSwitch)->setProperty("enabled", on);
    };
    // Every field of the game: one the frames built no label for stops the program here.
    for (Field field : velmora::kAllFields) {
        if (!fieldLabels_.count(field))
            qFatal("frmMain: no label was built for the field %s", controlName(field));
        showField(field, state_.text(field));
    }
    // From here on a screen reader is told what each command wrote: the values a player
    // trades by after every write, the tallies when they change.
    const std::pair<Field, Report> reported[] = {
        {Field::Money, Report::EveryWrite},     {Field::Stock, Report::EveryWrite},
        {Field::Outgoing, Report::Changes},     {Field::BuyValue, Report::EveryWrite},
        {Field::SellValue, Report::EveryWrite}, {Field::Profit, Report::Changes}};
    for (const auto& [field, report] : reported)
        reportWrites(fieldLabels_.at(field), report);
    for (Switch s : velmora::kAllSwitches)
        showSwitch(s, state_.isOn(s));
    subscription_ = state_.observe({showField, showSwitch, nullptr});
}

void frmMain::load() {
    for (Switch s : {Switch::SellButton, Switch::EndTurnButton, Switch::SellMenuItem,
                     Switch::BuyMenuItem, Switch::EndTurnMenuItem})
        state_.setSwitch(s, false); // the Buy button is designed off
    state_.setText(
        Field::BusinessStart,
        businessStartText(QLocale::system(), QDateTime::currentDateTime()).toStdString());
}

void frmMain::showMessage(const std::string& text) {
    reportNow(this); // what the command wrote is said before the box takes the focus
    showMessageBox(this, QString::fromStdString(text));
}

void frmMain::showNewGame() {
    showWindow(newGame_, [this] { return new frmNgame(state_, *random_, this); });
}

void frmMain::showBuyGecko() {
    showWindow(buyGecko_, [this] { return new TradeDialog(frmBgecko, state_, this); });
}

void frmMain::showSellGecko() {
    showWindow(sellGecko_, [this] { return new TradeDialog(frmSgecko, state_, this); });
}

void frmMain::showHowToPlay() {
    showWindow(howToPlay_, [this] { return new frmHtp(this); });
}

void frmMain::showAbout() {
    showWindow(about_, [this] { return new frmAbout(this); });
}

void frmMain::runEndTurn() {
    try {
        velmora::EndTurn(state_, *random_, [this](const std::string& text) { showMessage(text); });
    } catch (const velmora::RuntimeError& error) {
        // Only a money text that is no number gets here; the game goes on.
        showMessage(velmora::errorMessage(error));
    }
    reportNow(this); // before the focus that leaves a switched-off button is said
}

void frmMain::openGame() {
    velmora::LoadListFromFile(velmora::playerFilePath(velmora::programFolder()), state_);
}

void frmMain::saveGame() {
    try {
        velmora::SaveListToFile(velmora::playerFilePath(velmora::programFolder()), state_);
    } catch (const velmora::RuntimeError& error) {
        showMessage(velmora::errorMessage(error));
    }
}

void frmMain::exit() {
    QCoreApplication::exit(0);
}
