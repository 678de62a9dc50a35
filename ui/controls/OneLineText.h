// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QLineEdit;
class QString;

// What a text box keeps of a text typed, pasted or dropped into it: one line. Line breaks and
// tabs become a space; other control characters and the bidi embeddings, overrides and
// isolates, which would reverse what shows the text, are dropped. Other letters stay.
QString oneLineText(const QString& text);

// Makes a box keep only oneLineText of whatever enters it, and keeps its caret steady, not
// blinking, while it holds a text too long to redraw twice a second at no cost.
void keepOneLine(QLineEdit* box);
