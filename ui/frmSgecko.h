#pragma once

#include "DialogWindow.h"
#include "game/ShowMessage.h"

class QLabel;
class QLineEdit;

namespace velmora {
class MainState;
}

// The Sell Gecko dialog: copies the money, the stock and the sell value when it loads,
// and sells the typed quantity at that sell value.
class frmSgecko : public DialogWindow {
public:
    frmSgecko(velmora::MainState& state, velmora::ShowMessage showMessage, QWidget* owner);

private:
    void onOkClicked();

    velmora::MainState& state_;
    velmora::ShowMessage showMessage_;
    QLabel* lblMoney;
    QLabel* lblGecko;
    QLabel* lblGeckovalue;
    QLineEdit* txtGecko;
};
