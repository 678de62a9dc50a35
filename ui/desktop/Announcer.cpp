// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include "Accessibility.h"

#include <QAccessible>
#include <QLabel>
#include <QWidget>

Announcer* Announcer::of(QWidget* window) {
    if (auto* found = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QObject(window) {
    for (int i = 0; i < 8; ++i) {
        auto* notice = new QWidget(window);
        notice->setObjectName("announcement");
        notice->setGeometry(0, 0, 0, 0);
        notice->hide();
        makeNotice(notice);
        notices_.append(notice);
    }
    pendingTimer_.setSingleShot(true);
    pendingTimer_.setInterval(0);
    connect(&pendingTimer_, &QTimer::timeout, this, &Announcer::sayWritten);
}

void Announcer::say(const QString& text) {
    QWidget* notice = notices_.at(nextNotice_);
    nextNotice_ = (nextNotice_ + 1) % int(notices_.size());
    notice->setProperty(kTextProperty, text);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit said(text);
}

void Announcer::watch(QLabel* field) {
    watched_.append(field);
}

void Announcer::written(QLabel* field) {
    if (!pending_.contains(field))
        pending_.append(field);
    pendingTimer_.start();
}

void Announcer::sayWritten() {
    pendingTimer_.stop();
    QStringList parts;
    for (const QPointer<QLabel>& field : watched_)
        if (field && pending_.contains(field.data()))
            parts << spokenValue(field);
    pending_.clear();
    if (!parts.isEmpty())
        say(parts.join(", ") + '.');
}
