/*
 * Lays out the purchase dialog and fills it from the game state as it opens. Confirming hands
 * ConfirmTrade a callback that passes the typed quantity and the displayed price to
 * velmora::BuyGecko; cancelling just closes the window.
 */
#include "frmBgecko.h"

#include "Controls.h"
#include "PaintGradient.h"
#include "TradeDialog.h"
#include "game/BuyGecko.h"
#include "game/MainState.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmBgecko::frmBgecko(velmora::MainState& state, velmora::ShowMessage showMessage, QWidget* owner)
    : DialogWindow(owner, "frmBgecko", "Buy Gecko...", {4380, 2250, 2595, 1500}, OnClose::Unload),
      state_(state), showMessage_(std::move(showMessage)) {

    MakeGradientLabel(this, "Label1", "Money:", {120, 120, 1095, 255});
    lblMoney = MakeGradientLabel(this, "lblMoney", "0", {720, 120, 1815, 255}, true);
    lblMoney->setAlignment(Qt::AlignRight | Qt::AlignTop);
    MakeGradientLabel(this, "Label3", "Gecko Cost:", {120, 360, 1695, 255});
    lblGeckocost = MakeLabel(this, "lblGeckocost", "0", {1560, 360, 975, 255});
    lblGeckocost->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblGeckocost->setFont(DesignFont("MS Sans Serif", 8.25, true));
    SetBackground(lblGeckocost, Qt::white);
    SetForeground(lblGeckocost, Qt::black);
    MakeGradientLabel(this, "Label2", "How much gecko..", {120, 720, 1455, 255});
    txtGecko = MakeQuantityBox(this, {1560, 705, 975, 270});
    QPushButton* cmdOK = MakeButton(this, "cmdOK", "&Buy", {120, 1080, 1215, 375});
    QPushButton* cmdCancel = MakeButton(this, "cmdCancel", "&Cancel", {1440, 1080, 1095, 375});

    setTabOrder(txtGecko, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtGecko->setFocus();
    SetDefaultAndCancel(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmBgecko::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    // Both texts are read once, and nothing in this class refreshes them. A dialog left open keeps
    // the figures from its creation, even when the main window raises it again.
    lblGeckocost->setText(QString::fromStdString(state_.text(velmora::Field::lblBvalue)));
    lblMoney->setText(QString::fromStdString(state_.text(velmora::Field::lblMoney)));
    PaintGradient(*this);
}

// The quantity and price are read inside the callback, so they are the texts at the moment it
// runs. The price comes from the label and not from state_, which makes the purchase use the
// figure the player sees.
void frmBgecko::cmdOK_Click() {
    ConfirmTrade(*this, showMessage_, [this] {
        velmora::BuyGecko(state_, txtGecko->text().toStdString(),
                          lblGeckocost->text().toStdString());
    });
}
