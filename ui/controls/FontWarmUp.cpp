// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontWarmUp.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace {

QString captionOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(&widget))
        return frame->title();
    return {};
}

} // namespace

void warmUpFonts(const QWidget& window) {
    QList<const QWidget*> widgets{&window};
    for (const QWidget* child : window.findChildren<QWidget*>())
        widgets.append(child);
    for (const QWidget* widget : widgets) {
        // Hidden pop-ups such as the menus draw nothing in the first frame.
        if (widget->window() != &window || !widget->isVisible())
            continue;
        const QFontMetrics metrics(widget->font());
        metrics.height();
        // Letter by letter: the advances are what is slow to load, and the paint shapes the
        // whole caption again anyway.
        for (const QChar character : captionOf(*widget))
            metrics.horizontalAdvance(character);
    }
}
