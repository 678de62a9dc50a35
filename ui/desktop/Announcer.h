// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <utility>

class QLabel;
class QWidget;

// Below the accessibility helpers (Accessibility.h), which say their fields through it: it
// knows of no caption or field kind, only of the texts it is given.

// What a window says to a screen reader without moving the focus. Orca 43 speaks an object
// of the notification role when it shows, whatever has the focus, and nothing else that
// changes away from the focus: each text is shown as such a notification, never on the screen.
// Qt 6.8 and later have announcements, which the notification makes instead.
// A text given while the window is not the active one (as when a dialog's command is done
// and the dialog closes) waits until the window is active again. For a test, every text is
// also given out as said() as it is said.
class Announcer : public QObject {
    Q_OBJECT

public:
    // Where the notification keeps the text it says.
    static constexpr const char* kTextProperty = "velmoraNotice";

    // The window's own announcer, made at the first call.
    static Announcer* of(QWidget* window);

    void say(const QString& text);

    // How long a text waits for its window to become active before it is said anyway, as
    // when the player went to another program's window.
    static constexpr int kActivationWaitMs = 3000;

    // The value fields whose writes are said: once the command that wrote them is done, all
    // of them in one message, in the order they were watched, so that no message cuts off
    // another. `spoken` is what the field's write says, its last write's if written again.
    void watch(QLabel* field);
    void written(QLabel* field, const QString& spoken);
    // A command's control whose switching on and off is said after the values, by `name`.
    void watchSwitch(QWidget* control, const QString& name);
    // Says at once what is waiting, as before a box takes the focus.
    void sayWritten();

signals:
    void said(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit Announcer(QWidget* window);
    void present(const QString& text);
    void sayWaiting();
    // "End Turn available, Sell Gecko unavailable.", or that the game is over when every
    // command went off; empty when no switch changed since it was last said.
    QString switchChanges();

    struct WatchedSwitch {
        QPointer<QWidget> control;
        QString name;
        bool saidOn;
    };

    // A reader reads a notification's text when it comes to the event, maybe after the next
    // announcement: each of the last few announcements keeps a notification of its own.
    QList<QWidget*> notices_;
    int nextNotice_ = 0;
    QList<QPointer<QLabel>> watched_;
    QList<std::pair<QLabel*, QString>> pending_;
    QList<WatchedSwitch> switches_;
    QTimer pendingTimer_;
    QWidget* window_;
    QStringList waiting_;
    QTimer waitingTimer_;
};
