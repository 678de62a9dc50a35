// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;
class QWidget;

// The program's one kind of message: the text alone with an OK button, the application
// title, no icon, in the forms' default font, blocking every window of the program until
// it is closed. The box belongs to owner, the window whose command raised it; once it is
// closed, that window is on top and active again, with the focus where it was.
void showMessageBox(QWidget* owner, const QString& text);
