// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace velmora::testing {

// One window of the program as tests/forms.table has it.
struct FormRow {
    QString form;     // the form's object name
    QString menuItem; // the object name of the menu item that opens it; empty for the main window
    std::optional<QRect> place; // its client area on the screen; none where it is centred
    QString name;               // what the tests call it
    QString title;
};

// Every window, the main window first, read once from tests/forms.table.
const QList<FormRow>& formTable();
// The row of a form or, failing that, of a name; stops the test program on neither.
const FormRow& formRow(const QString& formOrName);
// The forms' object names, the main window's left out unless asked for.
QStringList formNames(bool withMain = false);

} // namespace velmora::testing
