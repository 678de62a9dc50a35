// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormTable.h"

#include "UiTestSupport.h"

#include <QFile>
#include <QStringList>
#include <QtGlobal>

namespace velmora::testing {
namespace {

// Parses the table of windows at VELMORA_FORM_TABLE and answers the tests' lookups in it. The
// first call to formTable() reads the file, and formRow() and formNames() search the rows it
// keeps. A file that cannot be opened, a malformed row or an unknown form stops the test program
// through qFatal.
QList<FormRow> readFormTable() {
    QFile file(QStringLiteral(VELMORA_FORM_TABLE));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", VELMORA_FORM_TABLE);
    QList<FormRow> rows;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList cells = line.split('|');
        for (QString& cell : cells)
            cell = cell.trimmed();
        // value(2) gives an empty string when a row is too short, so such a row reaches the size
        // check below instead of being read out of range.
        const QStringList place = cells.value(2).split(' ', Qt::SkipEmptyParts);
        if (cells.size() != 5 || (place.size() != 4 && cells[2] != "centred"))
            qFatal("%s: not a row of five cells: %s", VELMORA_FORM_TABLE, qPrintable(line));
        FormRow row{cells[0], cells[1] == "-" ? QString() : cells[1], std::nullopt, cells[3],
                    QString(cells[4]).replace("{title}", kDesignTitle)};
        if (place.size() == 4)
            row.place =
                QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt());
        rows.append(row);
    }
    return rows;
}

} // namespace

const QList<FormRow>& formTable() {
    // Built once and kept until the program ends, so references to its rows stay valid.
    static const QList<FormRow> rows = readFormTable();
    return rows;
}

const FormRow& formRow(const QString& formOrName) {
    for (const FormRow& row : formTable())
        if (row.form == formOrName)
            return row;
    // A second pass, so that a form's object name wins over an equal name in an earlier row.
    for (const FormRow& row : formTable())
        if (row.name == formOrName)
            return row;
    qFatal("no form or name %s in %s", qPrintable(formOrName), VELMORA_FORM_TABLE);
}

QStringList formNames(bool withMain) {
    QStringList names;
    for (const FormRow& row : formTable())
        if (withMain || !row.menuItem.isEmpty())
            names << row.form;
    return names;
}

} // namespace velmora::testing
