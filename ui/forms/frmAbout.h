// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"

#include <QList>

class QLabel;

// The About window: the application's title and version.
class frmAbout : public DialogWindow {
public:
    explicit frmAbout(QWidget* owner);

private:
    void load();

    QLabel* lblTitle;
    QLabel* lblVersion;
    QList<QLabel*> lines_; // the text below the version, top to bottom
};
