// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusinessStart.h"

#include <QDateTime>
#include <QLocale>

namespace {

// The locale's long time format without its time zone: hours, minutes and seconds, each
// joined the locale's own way (its short format may lack the seconds altogether).
QString timeFormatWithSeconds(const QLocale& locale) {
    const QString longFormat = locale.timeFormat(QLocale::LongFormat);
    QString format;
    bool quoted = false;
    for (const QChar c : longFormat) {
        if (c == '\'')
            quoted = !quoted;
        if (quoted || c != 't')
            format += c;
    }
    // What stood around the zone: "(t)", "[t]", ", t" or a blank.
    format.remove("()").remove("[]");
    const auto isFiller = [](QChar c) { return c.isSpace() || c == ','; };
    while (!format.isEmpty() && isFiller(format.back()))
        format.chop(1);
    while (!format.isEmpty() && isFiller(format.front()))
        format.remove(0, 1);
    return format.contains('s') ? format : QString("HH:mm:ss");
}

} // namespace

QString businessStartText(const QLocale& locale, const QDateTime& moment) {
    QString text = locale.toString(moment.date(), QLocale::ShortFormat) + ' ' +
                   locale.toString(moment.time(), timeFormatWithSeconds(locale));
    // Newer locale data puts narrow or no-break spaces before "PM" and in some dates; the
    // design's fonts draw no such glyph on every release, and one line never breaks anyway.
    for (QChar& c : text) {
        if (c.category() == QChar::Separator_Space)
            c = u' ';
    }
    return text;
}
