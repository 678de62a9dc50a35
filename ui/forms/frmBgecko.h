// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"

class QLabel;
class QLineEdit;

namespace velmora {
class MainState;
}

// The Buy Gecko dialog: copies the money and the buy value when it loads, and buys the
// typed quantity at that buy value.
class frmBgecko : public DialogWindow {
public:
    frmBgecko(velmora::MainState& state, QWidget* owner);

private:
    void onOkClicked();

    velmora::MainState& state_;
    QLabel* lblMoney;
    QLabel* lblGeckocost;
    QLineEdit* txtGecko;
};
