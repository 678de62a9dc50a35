// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"

class QLabel;

// The About window: the application's title and version.
class frmAbout : public DialogWindow {
public:
    explicit frmAbout(QWidget* owner);

private:
    void load();

    QLabel* lblTitle;
    QLabel* lblVersion;
};
