// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogWindow.h"

class QPlainTextEdit;

// The How to play window: the rules as a read-only text. Closing it only hides it, so it
// shows again as the player left it.
class frmHtp : public DialogWindow {
public:
    explicit frmHtp(QWidget* owner);

    // The rules, ten lines each ended by CR LF.
    static QString rulesText();
};
