// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"
#include "MainState.h"

#include <QList>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;

// What the Buy and Sell dialogs share. Each is a table of its controls and its operation;
// the base builds them in the table's order, focuses the quantity box, copies the main
// window's fields at load and confirms the trade with the copied price. The money and the
// stock then follow the game while the dialog is open (a trade in the other dialog changes
// them); the price stays the copy taken at load, which is what the trade uses.

// How a copy of a main-window field is drawn.
enum class CopyLook {
    OverGradient,      // bold light grey over the gradient
    OverGradientRight, // the same, right-aligned
    PriceInBlack,      // the price the trade uses: bold, right-aligned, black on white
    PriceInSystemText, // the same in the system's text colour
};

// A caption over the gradient and, beside it, the copy taken at load. The copy's accessible
// name is what a screen reader calls its value.
struct TradeCopy {
    const char* captionName;
    const char* caption;
    UnitRect captionPlace;
    const char* copyName;
    UnitRect copyPlace;
    velmora::Field field;
    const char* spokenName;
    CopyLook look;
};

struct TradeForm {
    const char* name;
    const char* title;
    UnitRect client;
    std::span<const TradeCopy> copies; // exactly one of them is a price
    const char* promptName;
    const char* prompt;
    UnitRect promptPlace;
    UnitRect quantityPlace;
    const char* okCaption;
    UnitRect okPlace;
    UnitRect cancelPlace;
    void (*trade)(velmora::MainState& state, std::string_view quantityText,
                  std::string_view priceText);
};

class TradeDialog : public DialogWindow {
public:
    TradeDialog(const TradeForm& form, velmora::MainState& state, QWidget* owner);

private:
    QLabel* makeCopy(const TradeCopy& copy);
    void onOkClicked();

    const TradeForm& form_;
    velmora::MainState& state_;
    QLabel* price_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    std::vector<std::pair<velmora::Field, QLabel*>> following_;
    QList<QLabel*> copies_;
    velmora::MainState::Subscription subscription_;
};
