// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmBgecko.h"

#include "Accessibility.h"
#include "BuyGecko.h"
#include "Controls.h"
#include "MainState.h"
#include "PaintGradient.h"
#include "TradeDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmBgecko::frmBgecko(velmora::MainState& state, QWidget* owner)
    : DialogWindow(owner, "frmBgecko", "Buy Gecko...", {4380, 2250, 2595, 1500}, OnClose::Unload),
      state_(state) {

    makeGradientLabel(this, "Label1", "Money:", {120, 120, 1095, 255});
    lblMoney = makeGradientLabel(this, "lblMoney", "0", {720, 120, 1815, 255}, true);
    lblMoney->setAlignment(Qt::AlignRight | Qt::AlignTop);
    makeGradientLabel(this, "Label3", "Gecko Cost:", {120, 360, 1695, 255});
    lblGeckocost = makeLabel(this, "lblGeckocost", "0", {1560, 360, 975, 255});
    lblGeckocost->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblGeckocost->setFont(designFont("MS Sans Serif", 8.25, true));
    setBackground(lblGeckocost, Qt::white);
    setForeground(lblGeckocost, Qt::black);
    QLabel* label2 = makeGradientLabel(this, "Label2", "How much gecko..", {120, 720, 1455, 255});
    txtGecko = makeQuantityBox(this, {1560, 705, 975, 270});
    label2->setBuddy(txtGecko);
    makeValueField(lblMoney, "Money");
    makeValueField(lblGeckocost, "Gecko Cost");
    QPushButton* cmdOK = makeButton(this, "cmdOK", "&Buy", {120, 1080, 1215, 375});
    QPushButton* cmdCancel = makeButton(this, "cmdCancel", "&Cancel", {1440, 1080, 1095, 375});

    setTabOrder(txtGecko, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtGecko->setFocus();
    setDefaultAndCancel(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmBgecko::onOkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    lblGeckocost->setText(QString::fromStdString(state_.text(velmora::Field::BuyValue)));
    lblMoney->setText(QString::fromStdString(state_.text(velmora::Field::Money)));
    PaintGradient(*this);
}

void frmBgecko::onOkClicked() {
    confirmTrade(*this, [this] {
        velmora::BuyGecko(state_, txtGecko->text().toStdString(),
                          lblGeckocost->text().toStdString());
    });
}
