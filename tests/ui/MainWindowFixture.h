// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FormTable.h"
#include "MainState.h"
#include "ScriptedRandom.h"

#include <QString>
#include <memory>

class QAction;
class QLabel;
class QPushButton;
class QWidget;
class frmMain;

namespace velmora::testing {

// The main window as every window test starts from: built on scripted draws, and torn
// down with every window it opened. Call start() from init() and stop() from cleanup().
class MainWindowFixture {
public:
    MainWindowFixture();
    ~MainWindowFixture();

    void start();
    void stop();
    // Shows the main window and makes it the active one, as a player's click would.
    void showActive();

    frmMain& window() { return *window_; }
    MainState& state();
    ScriptedRandom& random() { return random_; }

    // Controls found through the table that ties fields and switches to control names.
    QLabel* field(Field field);
    QString caption(Field field);
    QPushButton* button(Switch commandSwitch);
    QAction* menuItem(Switch commandSwitch);
    QAction* action(const char* name);

    // Opens a form by its menu item (tests/forms.table), as a player would choose it, and
    // returns it once it shows; null when it does not. "frmMain" is the main window itself.
    QWidget* openForm(const QString& form);

    // Sets the texts of a turn in play: money, stock, buy value, sell value.
    void setTurn(const char* money, const char* stock, const char* buyValue, const char* sellValue);

private:
    ScriptedRandom random_;
    std::unique_ptr<frmMain> window_;
};

} // namespace velmora::testing
