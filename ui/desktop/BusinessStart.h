// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QDateTime;
class QLocale;

// The business start as the main window writes it: the locale's short date, then the time
// of day with hours, minutes and seconds in the locale's own format, every space a plain one.
QString businessStartText(const QLocale& locale, const QDateTime& moment);
