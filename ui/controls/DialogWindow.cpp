// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogWindow.h"

#include "LayoutUnits.h"
#include "WindowFrame.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

DialogWindow::DialogWindow(QWidget* owner, const char* name, const QString& caption,
                           UnitRect client, OnClose onClose)
    : QDialog(owner) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(formFont());
    setAttribute(Qt::WA_DeleteOnClose, onClose == OnClose::Unload);
    setSizeGripEnabled(false);
    resize(layoutSize(client.width, client.height));
    WindowFrame::install(this, layoutPoint(client.left, client.top), WindowFrame::TaskBar::Hidden,
                         [this] { reject(); });
}

void DialogWindow::setDefaultAndCancel(QPushButton* defaultButton, QPushButton* cancelButton) {
    defaultButton->setDefault(true);
    cancelButton_ = cancelButton;
}

void DialogWindow::paintEvent(QPaintEvent* event) {
    if (surface_.isNull()) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

// Esc and a close request press the cancel button, whose handler closes or hides.
void DialogWindow::reject() {
    if (cancelButton_)
        cancelButton_->click();
}

// QDialog would turn a close into reject(), that is into the cancel button; a close from
// a handler must simply close. Close requests from the window manager never get here.
void DialogWindow::closeEvent(QCloseEvent* event) {
    event->accept();
}
