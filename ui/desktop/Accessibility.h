// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// What a screen reader hears beyond the pixels. Orca 43 reads a label by its name alone and
// speaks no change of a label that has no focus: a value field is therefore named by its
// caption and its value together ("Money 700"), and what a command changes is said through
// a notification, the one kind of object Orca speaks when it shows.

// Makes a label that shows a value of the game a value field: a screen reader reads it as
// `caption` and its text ("Money 700"); the text alone is its value. A visible prompt that
// says the same caption beside it (`captionLabel`) is then not read on its own.
void makeValueField(QLabel* field, const QString& caption, QLabel* captionLabel = nullptr);
// What a screen reader reads of a value field: its caption, then its text if it has one.
QString spokenValue(const QLabel* field);
// Writes a value field's text and tells assistive tools what changed.
void showValue(QLabel* field, const QString& text);

// Which writes of a value field the screen reader is told of: every write, or changes only.
enum class Report { EveryWrite, Changes };
// Has showValue() report `field`: once the command that wrote it is done, its window says
// every reported field once, in one message, in the order they were made reported.
void reportWrites(QLabel* field, Report report);
// Has the report of a command also say when `button` came on or went off, by its caption.
void reportSwitch(QPushButton* button);
// Says at once what is waiting to be reported in `window`: before a box takes the focus, and
// before a dialog closes, so that the result comes before what Orca says of the focus.
void reportNow(QWidget* window);
// Has the box a dialog opens on say the values of `fields` after its own text, whenever a
// reader comes to it: on opening, on coming back to the dialog, in "where am I". Said by the
// dialog after its title, they would be missing from "where am I", which reads only the focus;
// said by both, twice on opening. Call before show(), and again whenever one of them changes.
void describeValues(QWidget* box, const QList<QLabel*>& fields);
// Has a window say `text` after its title when it opens or the player comes back to it; call
// before show(), and again whenever it changes.
void sayWhenOpened(QWidget* window, const QString& text);

// Marks a shape or line that only decorates: a screen reader passes over it.
void makeDecoration(QWidget* shape);
// A picture the player reaches with Tab: read while it has the focus, passed over as
// decoration in a review of the window.
void makePicture(QWidget* picture);
// A one-line text box that a screen reader reads with its whole text.
void makeTextBoxReadable(QLineEdit* box);
// A read-only text of many lines that a screen reader reviews line by line as it is drawn.
void makeTextViewReadable(QPlainTextEdit* view);
// Puts option buttons into an invisible group that a screen reader names `name`. Each
// option keeps its place, look and tab order; only its parent changes.
QWidget* makeOptionGroup(QWidget* parent, const QString& name, const QList<QWidget*>& options);

// Has a window say every line of its text after its title when it opens, in the order given;
// the lines stay in reviews of the window but are not read again as loose labels.
void describeLines(QWidget* window, const QList<QLabel*>& lines);
// Once the last menu of `bar` closes without a choice, the reader is told where the focus is.
void sayFocusAfterMenus(QMenuBar* bar);

// Says `text` through the screen reader at once, without moving the focus.
void announce(QWidget* window, const QString& text);
// While `button` is switched off, its access key says its caption and that it is
// unavailable now, and does nothing else.
void sayWhenRefused(QPushButton* button);
