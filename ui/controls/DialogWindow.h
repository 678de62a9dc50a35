// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Controls.h"

#include <QDialog>
#include <QImage>

class QPushButton;

// The frame shared by the dialogs and information windows: a fixed client area at a
// fixed place on the screen, one default button (Enter) and one cancel button (Esc, and
// a close request from the window manager), and a persistent drawing surface: what is
// painted on it stays through every repaint.
class DialogWindow : public QDialog {
    Q_OBJECT

public:
    // Closing a window that unloads on close destroys it; otherwise it only hides.
    enum class OnClose { Unload, Hide };

    // client: the client area's place on the screen and its size, in layout units.
    DialogWindow(QWidget* owner, const char* name, const QString& caption, UnitRect client,
                 OnClose onClose);

    QImage& surface() { return surface_; }

protected:
    // Call once the buttons exist; both may be the same button.
    void setDefaultAndCancel(QPushButton* defaultButton, QPushButton* cancelButton);
    void paintEvent(QPaintEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QImage surface_;
    QPushButton* cancelButton_ = nullptr;
};
