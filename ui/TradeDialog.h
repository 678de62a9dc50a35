#pragma once

#include "game/ShowMessage.h"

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
// the trade error message is shown and the dialog stays open as it was.
void confirmTrade(QWidget& dialog, const velmora::ShowMessage& showMessage,
                  const std::function<void()>& trade);
