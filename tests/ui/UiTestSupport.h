// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace velmora::testing {

// The main window's title as designed, written here apart from the program's own constant,
// so that a wrong constant fails the tests.
inline const QString kDesignTitle = QStringLiteral("Velmora Trial Version 1.0");

// Makes a shown window the active one, as the window manager does for a click on it; the
// offscreen platform leaves a closed pop-up menu active instead.
inline bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Answers every message box the moment it is open, recording its title and text, so that
// no test ever waits on a box.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] { answerOpenBox(); });
        timer_.start();
    }

    QStringList texts;
    QStringList titles;
    QList<bool> appModal;
    QList<bool> hadIcon;
    QList<int> buttonCount;
    // The window each box belonged to, by object name.
    QStringList owners;
    QList<QFont> fonts;
    QList<bool> buttonHadIcon;
    QList<QSize> sizes;
    // How many lines the text took.
    QList<int> textLines;

private:
    void answerOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        texts << box->text();
        titles << box->windowTitle();
        appModal << (box->windowModality() == Qt::ApplicationModal);
        hadIcon << (box->icon() != QMessageBox::NoIcon);
        buttonCount << box->buttons().size();
        owners << (box->parentWidget() ? box->parentWidget()->objectName() : QString());
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        fonts << label->font();
        buttonHadIcon << !box->button(QMessageBox::Ok)->icon().isNull();
        sizes << box->size();
        textLines << label->height() / label->fontMetrics().lineSpacing();
        box->button(QMessageBox::Ok)->click();
    }

    QTimer timer_;
};

// The visible top-level window with this object name, if any.
inline QWidget* visibleWindow(const QString& name) {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    return nullptr;
}

inline int topLevelCount(const QString& name) {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name)
            ++count;
    return count;
}

// The main window's controls, by their names.
inline QLabel* mainLabel(frmMain& window, const char* name) {
    return window.centralWidget()->findChild<QLabel*>(name);
}
inline QString mainCaption(frmMain& window, const char* name) {
    return mainLabel(window, name)->text();
}
inline QPushButton* mainButton(frmMain& window, const char* name) {
    return window.centralWidget()->findChild<QPushButton*>(name);
}
inline QAction* mainAction(frmMain& window, const char* name) {
    return window.menuBar()->findChild<QAction*>(name);
}

// Lets deleteLater() and queued work run.
inline void settle() {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

} // namespace velmora::testing
