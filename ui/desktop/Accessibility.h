// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLabel;
class QString;
class QWidget;

// What a screen reader hears beyond the pixels. Qt names a label by its text, so a bare
// value such as "0" would say nothing about what it is; a value field instead carries the
// caption as its name and the text as its value.

// Names a label that shows a value of the game: its accessible name is `name`, its text
// is its value (the AT-SPI text of a "label"), and each change is announced.
void makeValueField(QLabel* field, const QString& name);
// Writes a value field's text and tells assistive tools what changed.
void showValue(QLabel* field, const QString& text);
// Marks a shape or line that only decorates: a screen reader passes over it.
void makeDecoration(QWidget* shape);
