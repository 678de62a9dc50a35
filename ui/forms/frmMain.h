// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainState.h"
#include "RandomSource.h"

#include <QMainWindow>
#include <QPointer>
#include <map>
#include <string>

class QAction;
class QLabel;
class QPushButton;
class QGroupBox;
class QPixmap;
class TradeDialog;
class frmAbout;
class frmHtp;
class frmNgame;

// The main window: owns the game state and shows it, and starts every command.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window as designed and runs its load step; the caller shows it.
    explicit frmMain(velmora::RandomSource* random = nullptr);
    ~frmMain() override;

    velmora::MainState& state() { return state_; }
    // Shows one text in the program's modal message box.
    void showMessage(const std::string& text);

private:
    void buildControls(QWidget* client);
    void buildCounters(QWidget* client);
    QGroupBox* buildMainFrame(QWidget* client);
    QGroupBox* buildControlFrame(QWidget* client);
    QGroupBox* buildStockGraphFrame(QWidget* client, const QPixmap& tradeArt);
    void nameValueFields();
    void setFocusOrder();
    void buildMenus();
    void observeState();
    void load();

    void showNewGame();
    void showBuyGecko();
    void showSellGecko();
    void showHowToPlay();
    void showAbout();
    void runEndTurn();
    void openGame();
    void saveGame();
    void exit();

    velmora::MainState state_;
    velmora::MainState::Subscription subscription_;
    velmora::ClockRandom clockRandom_;
    velmora::RandomSource* random_;

    std::map<velmora::Field, QLabel*> fieldLabels_;
    // A button or a menu item; both carry their enabled state as the "enabled" property.
    std::map<velmora::Switch, QObject*> switchControls_;

    QPointer<frmNgame> newGame_;
    QPointer<TradeDialog> buyGecko_;
    QPointer<TradeDialog> sellGecko_;
    QPointer<frmHtp> howToPlay_;
    QPointer<frmAbout> about_;
};
