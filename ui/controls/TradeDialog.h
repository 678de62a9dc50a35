// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QWidget;
struct UnitRect;

// What the Buy and Sell dialogs share: their labels and quantity box, and the confirm step.

// A label over the gradient, in light grey on a transparent background.
QLabel* makeGradientLabel(QWidget* dialog, const char* name, const QString& caption, UnitRect place,
                          bool bold = false);
// The two-character quantity box: no border, centred text, the system's window colours.
QLineEdit* makeQuantityBox(QWidget* dialog, UnitRect place);

// Runs the trade; when it completes the dialog closes, and when it raises a RuntimeError
// the dialog shows the trade error message and stays open as it was.
void confirmTrade(QWidget& dialog, const std::function<void()>& trade);
