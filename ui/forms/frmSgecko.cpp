// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmSgecko.h"

#include "Accessibility.h"
#include "Controls.h"
#include "MainState.h"
#include "PaintGradient.h"
#include "SellGecko.h"
#include "TradeDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmSgecko::frmSgecko(velmora::MainState& state, QWidget* owner)
    : DialogWindow(owner, "frmSgecko", "Sell Gecko...", {3705, 2250, 3210, 1620}, OnClose::Unload),
      state_(state) {

    makeGradientLabel(this, "label12", "Money:", {120, 120, 1215, 255});
    lblMoney = makeGradientLabel(this, "lblMoney", "0", {840, 120, 975, 255}, true);
    lblMoney->setAlignment(Qt::AlignRight | Qt::AlignTop);
    makeGradientLabel(this, "Label1", "Gecko:", {1920, 120, 735, 255});
    lblGecko = makeGradientLabel(this, "lblGecko", "0", {2520, 120, 615, 255}, true);
    makeGradientLabel(this, "Label2", "Gecko sell value (per 10) :", {120, 480, 2055, 255});
    lblGeckovalue = makeLabel(this, "lblGeckovalue", "0", {2040, 480, 1095, 255});
    lblGeckovalue->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblGeckovalue->setFont(designFont("MS Sans Serif", 8.25, true));
    setBackground(lblGeckovalue, Qt::white);
    setForeground(lblGeckovalue, palette().color(QPalette::WindowText));
    QLabel* label3 =
        makeGradientLabel(this, "Label3", "How much gecko to sell :", {120, 840, 2535, 255});
    txtGecko = makeQuantityBox(this, {2040, 840, 1095, 285});
    label3->setBuddy(txtGecko);
    makeValueField(lblMoney, "Money");
    makeValueField(lblGecko, "Gecko");
    makeValueField(lblGeckovalue, "Gecko sell value");
    QPushButton* cmdOK = makeButton(this, "cmdOK", "&Sell", {120, 1200, 1335, 375});
    QPushButton* cmdCancel = makeButton(this, "cmdCancel", "&Cancel", {1560, 1200, 1575, 375});

    setTabOrder(txtGecko, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtGecko->setFocus();
    setDefaultAndCancel(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &frmSgecko::onOkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    lblGeckovalue->setText(QString::fromStdString(state_.text(velmora::Field::SellValue)));
    lblMoney->setText(QString::fromStdString(state_.text(velmora::Field::Money)));
    lblGecko->setText(QString::fromStdString(state_.text(velmora::Field::Stock)));
    PaintGradient(*this);
}

void frmSgecko::onOkClicked() {
    confirmTrade(*this, [this] {
        velmora::SellGecko(state_, txtGecko->text().toStdString(),
                           lblGeckovalue->text().toStdString());
    });
}
