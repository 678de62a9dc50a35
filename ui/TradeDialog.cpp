/*
 * Supplies the label and quantity box of the trading dialogs and their confirm step, which learns
 * of a failed trade only through a thrown RuntimeError.
 */
#include "TradeDialog.h"

#include "Controls.h"
#include "game/ErrorMessage.h"
#include "game/RuntimeError.h"

#include <QLabel>
#include <QLineEdit>

QLabel* MakeGradientLabel(QWidget* dialog, const char* name, const QString& caption, UnitRect place,
                          bool bold) {
    QLabel* label = MakeLabel(dialog, name, caption, place);
    SetForeground(label, DesignColor::kLightGrey);
    if (bold)
        label->setFont(DesignFont("MS Sans Serif", 8.25, true));
    return label;
}

QLineEdit* MakeQuantityBox(QWidget* dialog, UnitRect place) {
    QLineEdit* box = MakeTextBox(dialog, "txtGecko", QString(), place);
    box->setFrame(false);
    box->setAlignment(Qt::AlignCenter);
    // Counts characters, not digits: no validator is set here, so the text can be empty or not a
    // number.
    box->setMaxLength(2);
    box->setFont(DesignFont("MS Sans Serif", 12));
    return box;
}

void ConfirmTrade(QWidget& dialog, const velmora::ShowMessage& showMessage,
                  const std::function<void()>& trade) {
    try {
        // Other exception types pass on to the caller, also skipping the close below.
        trade();
    } catch (const velmora::RuntimeError& error) {
        showMessage(velmora::TradeErrorMessage(error));
        return;
    }
    dialog.close();
}
