// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"

class QLabel;
class QLineEdit;

namespace velmora {
class MainState;
}

// The Sell Gecko dialog: copies the money, the stock and the sell value when it loads,
// and sells the typed quantity at that sell value.
class frmSgecko : public DialogWindow {
public:
    frmSgecko(velmora::MainState& state, QWidget* owner);

private:
    void onOkClicked();

    velmora::MainState& state_;
    QLabel* lblMoney;
    QLabel* lblGecko;
    QLabel* lblGeckovalue;
    QLineEdit* txtGecko;
};
