/*
 * Builds the forms' Qt widgets and holds the font and palette helpers that style them. A builder
 * creates its widget with the given parent, which then owns and deletes it, and PlaceControl names
 * it and turns its rectangle from layout units into pixels. Value boxes and picture boxes start as
 * plain labels from MakeLabel and are adjusted afterwards.
 */
#include "Controls.h"

#include "LayoutUnits.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

QFont DesignFont(const QString& family, double points, bool bold) {
    QFont font;
    // Qt tries the families in order, so the second one draws only where the first is not
    // installed: "Times New Roman" falls back to Liberation Serif, "MS Sans Serif" to Liberation
    // Sans.
    font.setFamilies({family, family.contains("Times") ? "Liberation Serif" : "Liberation Sans"});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FormFont() {
    return DesignFont("MS Sans Serif", 8.25);
}

void PlaceControl(QWidget* control, const char* name, UnitRect place) {
    control->setObjectName(name);
    control->setGeometry(LayoutRect(place.left, place.top, place.width, place.height));
}

void SetBackground(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    // Buttons fill their background from the Button role.
    palette.setColor(control->backgroundRole(), color);
    control->setPalette(palette);
    // A child widget otherwise lets its parent show through, and the Window colour would not be
    // painted.
    control->setAutoFillBackground(true);
}

void SetForeground(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // Only the roles of captions, so that text boxes inside a frame keep their own colours.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

// Changes the Button role alone, so unlike SetBackground it leaves the Window colour and the
// auto-fill setting as they were.
void SetButtonFace(QPushButton* button, const QColor& color) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    button->setPalette(palette);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    auto* label = new QLabel(caption, parent);
    PlaceControl(label, name, place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Keeps Qt from detecting markup in a caption and rendering it as rich text.
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* MakeValueBox(QWidget* parent, const char* name, UnitRect place) {
    QLabel* box = MakeLabel(parent, name, QString(), place);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    // A label draws with Window and WindowText, so the Base and Text colours are read here and
    // moved to those roles.
    const QPalette system = box->palette();
    SetBackground(box, system.color(QPalette::Base));
    SetForeground(box, system.color(QPalette::Text));
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    auto* button = new QPushButton(caption, parent);
    PlaceControl(button, name, place);
    // Enter belongs to the window's one default button, never to the focused one.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    auto* frame = new QGroupBox(caption, parent);
    PlaceControl(frame, name, place);
    return frame;
}

QLineEdit* MakeTextBox(QWidget* parent, const char* name, const QString& text, UnitRect place) {
    auto* box = new QLineEdit(text, parent);
    PlaceControl(box, name, place);
    return box;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const QString& caption,
                         UnitRect place) {
    auto* option = new QRadioButton(caption, parent);
    PlaceControl(option, name, place);
    return option;
}

QLabel* MakePictureBox(QWidget* parent, const char* name, const QPixmap& picture, UnitRect place) {
    QLabel* box = MakeLabel(parent, name, QString(), place);
    box->setPixmap(picture);
    // The picture keeps its own size, and the top-left alignment from MakeLabel pins it to the
    // corner.
    box->setScaledContents(false);
    return box;
}
