#pragma once

class QString;
class QWidget;

// The program's one kind of message: the text alone with an OK button, the application
// title, no icon, blocking every window of the program until it is closed.
void showMessageBox(QWidget* owner, const QString& text);
