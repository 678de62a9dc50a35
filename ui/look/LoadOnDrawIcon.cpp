// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoadOnDrawIcon.h"

#include <utility>

// Stands in for an icon whose making is put off. Painting, measuring and pixmap requests all go
// through icon(), which calls make_ once and keeps the result for later requests. key() and
// clone() leave the icon unmade.
LoadOnDrawIcon::LoadOnDrawIcon(std::function<QIcon()> make) : make_(std::move(make)) {}

const QIcon& LoadOnDrawIcon::icon() {
    if (!made_) {
        icon_ = make_();
        // A separate flag, not a null test, keeps make_ from running again when it returned a null
        // icon.
        made_ = true;
    }
    return icon_;
}

void LoadOnDrawIcon::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
                           QIcon::State state) {
    icon().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QSize LoadOnDrawIcon::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().actualSize(size, mode, state);
}

QPixmap LoadOnDrawIcon::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
    return icon().pixmap(size, mode, state);
}

QPixmap LoadOnDrawIcon::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                                     qreal scale) {
    return icon().pixmap(size, scale, mode, state);
}

QList<QSize> LoadOnDrawIcon::availableSizes(QIcon::Mode mode, QIcon::State state) {
    return icon().availableSizes(mode, state);
}

QString LoadOnDrawIcon::key() const {
    return QStringLiteral("LoadOnDrawIcon");
}

QIconEngine* LoadOnDrawIcon::clone() const {
    auto* copy = new LoadOnDrawIcon(make_);
    // A copy taken before the first use calls make_ for itself; a later one shares the finished
    // icon.
    copy->icon_ = icon_;
    copy->made_ = made_;
    return copy;
}
