// SPDX-License-Identifier: GPL-3.0-or-later
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

constexpr const char* kNoticeProperty = "velmoraIsNotice";

// What is said when it shows: Orca speaks a notification as it appears, whatever has
// the focus, and nothing else that changes without the focus.
class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget* notice)
        : QAccessibleWidget(notice, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->property(Announcer::kTextProperty).toString()
                                      : QString();
    }
};

QAccessibleInterface* createNoticeInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || !widget->property(kNoticeProperty).toBool())
        return nullptr;
    return new NoticeAccessible(widget);
}

// Made the notification a screen reader speaks when it shows, before any interface of it.
void makeNotice(QWidget* notice) {
    static const bool installed = [] {
        QAccessible::installFactory(createNoticeInterface);
        return true;
    }();
    Q_UNUSED(installed);
    notice->setProperty(kNoticeProperty, true);
    // An interface Qt made before would stay in use: drop it, so ours is made at the next query.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(notice);
        existing && existing->role() != QAccessible::Notification)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

Announcer* Announcer::of(QWidget* window) {
    if (auto* found = window->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new Announcer(window);
}

Announcer::Announcer(QWidget* window) : QObject(window), window_(window) {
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
    waitingTimer_.setSingleShot(true);
    waitingTimer_.setInterval(kActivationWaitMs);
    connect(&waitingTimer_, &QTimer::timeout, this, &Announcer::sayWaiting);
    window->installEventFilter(this);
}

void Announcer::say(const QString& text) {
    // Orca 43 cuts what it is saying when a window activates, as the main window does once a
    // dialog whose command this is has closed: said after the window's activation (which the
    // accessibility bridge reports from an application-wide filter, before this one) and
    // before its focus, the text is heard whole. Orca 48 ranks the focus first either way.
    if (!window_->isActiveWindow()) {
        waiting_ << text;
        waitingTimer_.start();
        return;
    }
    sayWaiting();
    present(text);
}

void Announcer::sayWaiting() {
    waitingTimer_.stop();
    for (const QString& text : std::exchange(waiting_, {}))
        present(text);
}

void Announcer::present(const QString& text) {
    QWidget* notice = notices_.at(nextNotice_);
    nextNotice_ = (nextNotice_ + 1) % int(notices_.size());
    notice->setProperty(kTextProperty, text);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // An assertive announcement: Orca 51 says it before the window and focus events that came
    // with it, where it put a notification's showing after them.
    QAccessibleAnnouncementEvent announced(notice, text);
    announced.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&announced);
#else
    // Newer readers keep the name they read of a notification before: told of the new one,
    // they say it, not the text this notification said eight messages ago. It is not
    // showing, so no reader says the change itself.
    QAccessibleEvent renamed(notice, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
#endif
    emit said(text);
}

void Announcer::watch(QLabel* field) {
    watched_.append(field);
}

void Announcer::written(QLabel* field, const QString& spoken) {
    auto same = std::find_if(pending_.begin(), pending_.end(),
                             [field](const auto& write) { return write.first == field; });
    if (same == pending_.end())
        pending_.append({field, spoken});
    else
        same->second = spoken;
    pendingTimer_.start();
}

void Announcer::watchSwitch(QWidget* control, const QString& name) {
    switches_.append({control, name, control->isEnabled()});
    control->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        if (event->type() == QEvent::WindowActivate)
            sayWaiting();
    } else if (event->type() == QEvent::EnabledChange) {
        pendingTimer_.start();
    }
    return false;
}

QString Announcer::switchChanges() {
    QStringList changes;
    bool anyOn = false;
    for (WatchedSwitch& watched : switches_) {
        if (!watched.control)
            continue;
        const bool on = watched.control->isEnabled();
        anyOn = anyOn || on;
        if (on != watched.saidOn)
            changes << watched.name + (on ? " available" : " unavailable");
        watched.saidOn = on;
    }
    if (changes.isEmpty())
        return {};
    // Only the end of a game switches every command off.
    if (!anyOn)
        return "Game over, every command unavailable.";
    return changes.join(", ") + '.';
}

void Announcer::sayWritten() {
    pendingTimer_.stop();
    QStringList parts;
    for (const QPointer<QLabel>& field : watched_)
        for (const auto& [written, spoken] : pending_)
            if (field && written == field.data())
                parts << spoken;
    pending_.clear();
    QStringList sentences;
    if (!parts.isEmpty())
        sentences << parts.join(", ") + '.';
    if (const QString switches = switchChanges(); !switches.isEmpty())
        sentences << switches;
    if (!sentences.isEmpty())
        say(sentences.join(' '));
}
