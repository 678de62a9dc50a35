#pragma once

#include "DialogWindow.h"
#include "game/ShowMessage.h"

class QLabel;
class QLineEdit;

namespace velmora {
class MainState;
}

// The Buy Gecko dialog: copies the money and the buy value when it loads, and buys the
// typed quantity at that buy value.
class frmBgecko : public DialogWindow {
public:
    frmBgecko(velmora::MainState& state, velmora::ShowMessage showMessage, QWidget* owner);

private:
    void onOkClicked();

    velmora::MainState& state_;
    velmora::ShowMessage showMessage_;
    QLabel* lblMoney;
    QLabel* lblGeckocost;
    QLineEdit* txtGecko;
};
