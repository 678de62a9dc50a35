// SPDX-License-Identifier: GPL-3.0-or-later
#include "BusinessStart.h"

#include <QDateTime>
#include <QLocale>
#include <QtTest>

namespace {

// Swaps each character of the Unicode space-separator category, such as a no-break space, for
// U+0020. The swap is one for one, so the text keeps its length and can serve as a prefix to
// measure by.
QString plainSpaces(QString text) {
    for (QChar& c : text) {
        if (c.category() == QChar::Separator_Space)
            c = u' ';
    }
    return text;
}

} // namespace

// The business start of the main window, in the regional formats of each locale.
class BusinessStartTest : public QObject {
    Q_OBJECT

private slots:
    // Every locale shows the short date, then hours, minutes and seconds as its own long
    // time does, without the time zone.
    void businessStartHasSecondsInEveryLocale_data() {
        QTest::addColumn<QLocale>("locale");
        const QList<QLocale> locales = QLocale::matchingLocales(
            QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        // Guards the rows below: a Qt build with little locale data fails here instead of passing
        // on a handful of locales.
        QVERIFY(locales.size() > 300);
        // The index keeps row names distinct even if two locales give the same BCP 47 name.
        for (qsizetype i = 0; i < locales.size(); ++i)
            QTest::addRow("%d %s", int(i), qPrintable(locales[i].bcp47Name())) << locales[i];
    }

    void businessStartHasSecondsInEveryLocale() {
        QFETCH(QLocale, locale);
        const QDate date(2026, 12, 22);
        const auto shownAt = [&](int hour, int minute, int second) {
            return businessStartText(locale, QDateTime(date, QTime(hour, minute, second)));
        };
        const QString shown = shownAt(13, 5, 7);
        const QString datePart = plainSpaces(locale.toString(date, QLocale::ShortFormat)) + ' ';
        QVERIFY2(shown.startsWith(datePart), qPrintable(shown));
        // Cutting by length is sound only because the prefix was checked just above.
        const QString timePart = shown.mid(datePart.size());
        QVERIFY2(!timePart.trimmed().isEmpty(), qPrintable(shown));
        // Each of these three changes one unit of 13:05:07, so a text that left out that unit
        // would come out equal and fail.
        QVERIFY2(shownAt(14, 5, 7) != shown, qPrintable(shown));
        QVERIFY2(shownAt(13, 6, 7) != shown, qPrintable(shown));
        QVERIFY2(shownAt(13, 5, 8) != shown, qPrintable(shown));
        for (const QChar c : shown)
            QVERIFY2(c.category() != QChar::Separator_Space || c == u' ', qPrintable(shown));
        const QString longTime = plainSpaces(locale.toString(QTime(13, 5, 7), QLocale::LongFormat));
        QVERIFY2(longTime.contains(timePart), qPrintable(timePart + " / " + longTime));
        // Together with the containment check, strictly shorter means that the long time holds
        // something more than what is shown; equal length would mean it was shown whole.
        QVERIFY2(timePart.size() < longTime.size(), qPrintable(timePart + " / " + longTime));
    }

    void businessStartForTheLocalesOfTheReport_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("shown");
        // Padding follows the locale: hour 2 stays "2" in Finnish but becomes "02" in Yoruba.
        QTest::newRow("Finnish") << "fi" << QTime(2, 12, 12) << "22.12.2026 2.12.12";
        QTest::newRow("Yoruba") << "yo" << QTime(2, 23, 4) << "22/12/2026 02:23:04";
        QTest::newRow("Yoruba, five past one") << "yo" << QTime(13, 5, 0) << "22/12/2026 13:05:00";
        // Hour 13 turns into 1 with PM, while the minutes keep their leading zero.
        QTest::newRow("English (United States)")
            << "en_US" << QTime(13, 5, 7) << "12/22/26 1:05:07 PM";
        // Qt 6.8's locale data writes a narrow no-break space before "PM".
        QTest::newRow("English (United States), morning")
            << "en_US" << QTime(9, 0, 0) << "12/22/26 9:00:00 AM";
    }

    void businessStartForTheLocalesOfTheReport() {
        QFETCH(QString, locale);
        QFETCH(QTime, time);
        QFETCH(QString, shown);
        // Compares the whole text exactly, so a no-break space left before "PM" would fail.
        QCOMPARE(businessStartText(QLocale(locale), QDateTime(QDate(2026, 12, 22), time)), shown);
    }
};

QTEST_MAIN(BusinessStartTest)
#include "BusinessStartTest.moc"
