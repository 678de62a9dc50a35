// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "Accessibility.h"
#include "FontTable.h"
#include "LayoutUnits.h"
#include "OneLineText.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcutEvent>
#include <limits>

QFont designFont(const QString& family, double points, bool bold) {
    QFont font;
    font.setFamily(installedFamily(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont formFont() {
    return designFont("MS Sans Serif", 8.25);
}

QFont popupFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(9);
    font.setWeight(QFont::Normal);
    return font;
}

void placeControl(QWidget* control, const char* name, UnitRect place) {
    control->setObjectName(name);
    control->setGeometry(layoutRect(place.left, place.top, place.width, place.height));
}

void setBackground(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::Window, color);
    // Buttons fill their background from the Button role.
    palette.setColor(control->backgroundRole(), color);
    control->setPalette(palette);
    control->setAutoFillBackground(true);
}

void setForeground(QWidget* control, const QColor& color) {
    QPalette palette = control->palette();
    // Only the roles of captions, so that text boxes inside a frame keep their own colours.
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::ButtonText, color);
    control->setPalette(palette);
}

void setButtonFace(QPushButton* button, const QColor& color) {
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, color);
    button->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    auto* label = new QLabel(caption, parent);
    placeControl(label, name, place);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* makeValueBox(QWidget* parent, const char* name, UnitRect place) {
    QLabel* box = makeLabel(parent, name, QString(), place);
    box->setFrameStyle(QFrame::Box | QFrame::Plain);
    box->setLineWidth(1);
    const QPalette system = box->palette();
    setBackground(box, system.color(QPalette::Base));
    setForeground(box, system.color(QPalette::Text));
    return box;
}

namespace {

// Qt answers an access key with an animated click that lands 100 ms later; the player's
// Alt+letter presses the button at once, as a click does.
class ImmediateAccessKey : public QObject {
public:
    explicit ImmediateAccessKey(QPushButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous())
            return false;
        if (button_->focusPolicy() != Qt::NoFocus)
            button_->setFocus(Qt::ShortcutFocusReason);
        button_->click();
        return true;
    }

private:
    QPushButton* button_;
};

} // namespace

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    auto* button = new QPushButton(caption, parent);
    placeControl(button, name, place);
    button->installEventFilter(new ImmediateAccessKey(button));
    // Enter presses the focused button, as Space does; in a dialog the focused button
    // carries the default marking while it has the focus.
    button->setAutoDefault(true);
    return button;
}

QGroupBox* makeFrame(QWidget* parent, const char* name, const QString& caption, UnitRect place) {
    auto* frame = new QGroupBox(caption, parent);
    placeControl(frame, name, place);
    return frame;
}

QLineEdit* makeTextBox(QWidget* parent, const char* name, const QString& text, UnitRect place) {
    // The text comes after construction: QLineEdit would lay out a text it is given at once
    // in the application's font, loading that font just for the one layout.
    auto* box = new QLineEdit(parent);
    placeControl(box, name, place);
    // No length limit unless the caller sets one; QLineEdit would stop at 32767.
    box->setMaxLength(std::numeric_limits<int>::max());
    makeTextBoxReadable(box);
    keepOneLine(box);
    box->setText(text);
    return box;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption,
                         UnitRect place) {
    auto* option = new QRadioButton(caption, parent);
    placeControl(option, name, place);
    return option;
}

QLabel* makePictureBox(QWidget* parent, const char* name, const QPixmap& picture, UnitRect place) {
    QLabel* box = makeLabel(parent, name, QString(), place);
    box->setPixmap(picture);
    box->setScaledContents(false);
    return box;
}
