// SPDX-License-Identifier: GPL-3.0-or-later
#include "TradeDialog.h"

#include "Accessibility.h"
#include "Controls.h"
#include "ErrorMessage.h"
#include "MessageBox.h"
#include "PaintGradient.h"
#include "RuntimeError.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

namespace {

QLabel* makeGradientLabel(QWidget* dialog, const char* name, const QString& caption, UnitRect place,
                          bool bold = false) {
    QLabel* label = makeLabel(dialog, name, caption, place);
    setForeground(label, DesignColor::kLightGrey);
    if (bold)
        label->setFont(designFont("MS Sans Serif", 8.25, true));
    return label;
}

// The two-character quantity box: no border, centred text, the system's window colours.
QLineEdit* makeQuantityBox(QWidget* dialog, UnitRect place) {
    QLineEdit* box = makeTextBox(dialog, "txtGecko", QString(), place);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    // Two characters make 99 the largest whole number that fits; the length is the one limit set
    // here, and onOkClicked passes the text on as typed.
    box->setMaxLength(2);
    box->setFont(designFont("MS Sans Serif", 12));
    return box;
}

// Both price looks get the same white box in makeCopy and differ only in text colour; the other
// looks sit on the gradient.
bool isPrice(CopyLook look) {
    return look == CopyLook::PriceInBlack || look == CopyLook::PriceInSystemText;
}

} // namespace

TradeDialog::TradeDialog(const TradeForm& form, velmora::MainState& state, QWidget* owner)
    : DialogWindow(owner, form.name, form.title, form.client, OnClose::Unload), form_(form),
      state_(state) {
    // Both lists run parallel to form.copies: index i means the same entry in all three, and the
    // loops below rely on it.
    std::vector<QLabel*> copies;
    std::vector<QLabel*> captions;
    for (const TradeCopy& copy : form.copies) {
        captions.push_back(
            makeGradientLabel(this, copy.captionName, copy.caption, copy.captionPlace));
        copies.push_back(makeCopy(copy));
    }
    QLabel* prompt = makeGradientLabel(this, form.promptName, form.prompt, form.promptPlace);
    quantity_ = makeQuantityBox(this, form.quantityPlace);
    // The prompt's mnemonic, if it has one, moves the focus to its buddy, so the box has to exist
    // first.
    prompt->setBuddy(quantity_);
    for (std::size_t i = 0; i < copies.size(); ++i)
        makeValueField(copies[i], form.copies[i].spokenName, captions[i]);
    QPushButton* cmdOK = makeButton(this, "cmdOK", form.okCaption, form.okPlace);
    QPushButton* cmdCancel = makeButton(this, "cmdCancel", "&Cancel", form.cancelPlace);

    // The two calls form one chain, quantity, OK, Cancel: the second starts from the button where
    // the first ended.
    setTabOrder(quantity_, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    quantity_->setFocus();
    setDefaultAndCancel(cmdOK, cmdCancel);
    connect(cmdOK, &QPushButton::clicked, this, &TradeDialog::onOkClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);

    // Load: the copies are taken once; the trade uses the price as it was then.
    for (std::size_t i = 0; i < copies.size(); ++i) {
        copies[i]->setText(QString::fromStdString(state_.text(form.copies[i].field)));
        // makeCopy has set price_ by now. Leaving that label out of following_ keeps its text
        // fixed while the dialog is open: if it loads as 12 and the field then becomes 15, it
        // still shows 12, and 12 is what onOkClicked hands to the trade.
        if (copies[i] != price_)
            following_.emplace_back(form.copies[i].field, copies[i]);
    }
    copies_ = {copies.begin(), copies.end()};
    // The observer uses following_ and copies_, so both are filled before it is registered. The
    // loop does not stop at a match, since two labels may show the same field.
    subscription_ = state_.observe({[this](velmora::Field field, const std::string& text) {
        for (const auto& [shown, label] : following_)
            if (shown == field) {
                showValue(label, QString::fromStdString(text));
                describeValues(quantity_, copies_);
            }
    }});
    describeValues(quantity_, copies_);
    PaintGradient(*this);
}

// The "0" is a placeholder until the constructor loads the field's text. A price copy is also
// stored in price_, which onOkClicked reads, so a form must list one.
QLabel* TradeDialog::makeCopy(const TradeCopy& copy) {
    if (!isPrice(copy.look)) {
        QLabel* label = makeGradientLabel(this, copy.copyName, "0", copy.copyPlace, true);
        if (copy.look == CopyLook::OverGradientRight)
            label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return label;
    }
    price_ = makeLabel(this, copy.copyName, "0", copy.copyPlace);
    price_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    price_->setFont(designFont("MS Sans Serif", 8.25, true));
    setBackground(price_, Qt::white);
    setForeground(price_, copy.look == CopyLook::PriceInBlack
                              ? QColor(Qt::black)
                              : palette().color(QPalette::WindowText));
    return price_;
}

// A completed trade closes the dialog; a refused one shows the trade error and leaves the
// dialog as it was.
void TradeDialog::onOkClicked() {
    try {
        // Both arguments are the texts on show, not numbers; an empty box arrives as an empty
        // string.
        form_.trade(state_, quantity_->text().toStdString(), price_->text().toStdString());
    } catch (const velmora::RuntimeError& error) {
        showMessageBox(this, QString::fromStdString(velmora::tradeErrorMessage(error)));
        return;
    }
    // Reached only when the trade threw nothing, and run before close(), while the dialog is still
    // open.
    reportNow(parentWidget());
    close();
}
