/*
 * Shows a text in a message box whose exec() runs a nested event loop, returning once it is
 * closed.
 */
#include "MessageBox.h"

#include "game/AppInfo.h"

#include <QMessageBox>

void showMessageBox(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, velmora::AppInfo::kTitle, text, QMessageBox::Ok, owner);
    box.setObjectName("MessageBox");
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
