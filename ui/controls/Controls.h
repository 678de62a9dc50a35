// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPixmap;
class QPushButton;
class QRadioButton;
class QWidget;

// Builders for the controls of the forms: each takes its object name (the control's
// name), its caption and its place in layout units relative to its parent.

namespace DesignColor {
inline const QColor kLightBlue{0xC0, 0xC0, 0xFF};
inline const QColor kLightGrey{0xE0, 0xE0, 0xE0};
inline const QColor kGrey{0x80, 0x80, 0x80};
inline const QColor kSilver{0xC0, 0xC0, 0xC0};
} // namespace DesignColor

struct UnitRect {
    int left;
    int top;
    int width;
    int height;
};

// The named family, drawn in the installed family the font table gives, at the named size.
QFont designFont(const QString& family, double points, bool bold = false);
// The forms' default font, for every text that names no font of its own.
QFont formFont();
// The menus' pop-ups and the tool tips: the windows' own font, not whatever face the desktop's
// fonts make of Qt's default "Sans Serif" (without DejaVu Sans it became a heavier, taller one).
QFont popupFont();

void placeControl(QWidget* control, const char* name, UnitRect place);
void setBackground(QWidget* control, const QColor& color);
void setForeground(QWidget* control, const QColor& color);
void setButtonFace(QPushButton* button, const QColor& color);

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, UnitRect place);
// A flat value box in the system's window colours with a thin single-line border.
QLabel* makeValueBox(QWidget* parent, const char* name, UnitRect place);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, UnitRect place);
QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, UnitRect place);
QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, UnitRect place);
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption, UnitRect place);
// A picture box: the picture at its own size from the top-left corner, cut off at the edges.
QLabel* makePictureBox(QWidget* parent, const char* name, const QPixmap& picture, UnitRect place);
