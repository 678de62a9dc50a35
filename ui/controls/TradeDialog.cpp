// SPDX-License-Identifier: GPL-3.0-or-later
#include "TradeDialog.h"

#include "Controls.h"
#include "ErrorMessage.h"
#include "MessageBox.h"
#include "RuntimeError.h"

#include <QLabel>
#include <QLineEdit>

// Builds the labels and quantity box that two dialogs share, and runs their confirm step, which
// either closes the dialog or reports the failure over it.
QLabel* makeGradientLabel(QWidget* dialog, const char* name, const QString& caption, UnitRect place,
                          bool bold) {
    QLabel* label = makeLabel(dialog, name, caption, place);
    setForeground(label, DesignColor::kLightGrey);
    if (bold)
        label->setFont(designFont("MS Sans Serif", 8.25, true));
    return label;
}

QLineEdit* makeQuantityBox(QWidget* dialog, UnitRect place) {
    QLineEdit* box = makeTextBox(dialog, "txtGecko", QString(), place);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    // Two characters cap a typed whole number at 99; the box can still be empty.
    box->setMaxLength(2);
    box->setFont(designFont("MS Sans Serif", 12));
    return box;
}

void confirmTrade(QWidget& dialog, const std::function<void()>& trade) {
    try {
        // Another kind of exception passes on to the caller, with the dialog still open.
        trade();
    } catch (const velmora::RuntimeError& error) {
        showMessageBox(&dialog, QString::fromStdString(velmora::tradeErrorMessage(error)));
        // The message has been answered by now; returning skips the close below.
        return;
    }
    dialog.close();
}
