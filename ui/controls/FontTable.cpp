// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontTable.h"

#include <utility>

QString installedFamily(const QString& designFamily) {
    // "Scribble" has no handwritten stand-in: a wider hand would no longer fit the About
    // title, so it keeps the sans face Qt fell back to before.
    static const std::pair<const char*, const char*> kTable[] = {
        {"MS Sans Serif", "Liberation Sans"},
        {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Scribble", "Liberation Sans"},
    };
    for (const auto& [design, installed] : kTable)
        if (designFamily == QLatin1String(design))
            return QString::fromLatin1(installed);
    return designFamily;
}
