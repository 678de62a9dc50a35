// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleTextView.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

// Reports a text view of many lines to a screen reader, taking content, caret and geometry from
// the live widget at each call. Its offsets serve both as indexes into the plain text and as
// positions in the document, which works because a paragraph's end takes one place in either.
// Questions about lines go through one lookup in the paragraph's layout, and the lines before and
// after are found by stepping just over the edge of the current one. Rectangles and points are
// converted through the viewport, where the text is drawn.
AccessibleTextView::AccessibleTextView(QPlainTextEdit* view)
    : QAccessibleWidget(view, QAccessible::EditableText) {}

QPlainTextEdit* AccessibleTextView::view() const {
    return static_cast<QPlainTextEdit*>(widget());
}

// Paragraphs end in a line feed, as the document's plain text has them.
QString AccessibleTextView::plainText() const {
    return view()->document()->toPlainText();
}

// No editable-text interface is added here, unlike for the one-line box.
void* AccessibleTextView::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextView::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = view()->isReadOnly();
    state.editable = !view()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString AccessibleTextView::text(QAccessible::Text type) const {
    if (type == QAccessible::Value)
        return plainText();
    return QAccessibleWidget::text(type);
}

// Start and end come in rising order, whichever way the selection was made.
void AccessibleTextView::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int AccessibleTextView::selectionCount() const {
    return view()->textCursor().hasSelection() ? 1 : 0;
}

// The view's cursor holds one selection, so this replaces the current one.
void AccessibleTextView::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextView::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    // textCursor() hands out a copy: a change to it shows only once setTextCursor() puts it back.
    QTextCursor cursor = view()->textCursor();
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

// The anchor goes to the start and the caret to the end, so 3 to 8 leaves the caret at 8.
void AccessibleTextView::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int AccessibleTextView::cursorPosition() const {
    return view()->textCursor().position();
}

void AccessibleTextView::setCursorPosition(int position) {
    QTextCursor cursor = view()->textCursor();
    // Moves the anchor along with the caret, which drops any selection.
    cursor.setPosition(position);
    view()->setTextCursor(cursor);
}

QString AccessibleTextView::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return plainText().mid(startOffset, endOffset - startOffset);
}

// A paragraph at 10 wrapped into lines of 6 and 4 characters, with another after it, gives [10,
// 16) for offset 12 and [16, 21) for offset 17, its line feed included.
std::pair<int, int> AccessibleTextView::lineAt(int offset) const {
    const QTextBlock block = view()->document()->findBlock(offset);
    // An empty range at the offset tells callers that there is no line to read.
    if (!block.isValid() || !block.layout())
        return {offset, offset};
    // A paragraph's last line takes its line feed, as readers expect of a line: one asking for
    // the line at the line feed gets this line, not the same line again.
    // The document's last paragraph has no line feed in the plain text.
    const int blockEnd = std::min(block.position() + block.length(), characterCount());
    // The layout counts from the start of its paragraph, so the block's position is taken off here
    // and added again below.
    const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
    // Without a laid-out line, the whole paragraph stands in for it.
    if (!line.isValid())
        return {block.position(), blockEnd};
    const int start = block.position() + line.textStart();
    const bool last = line.lineNumber() == block.layout()->lineCount() - 1;
    return {start, last ? blockEnd : start + line.textLength()};
}

QString AccessibleTextView::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* startOffset, int* endOffset) const {
    // Characters, words and the other boundaries are left to Qt; only lines need the layout.
    if (boundary != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundary, startOffset, endOffset);
    const int count = characterCount();
    // The count itself is allowed, since the caret can stand after the last character; it falls in
    // the last paragraph.
    std::tie(*startOffset, *endOffset) = lineAt(std::clamp(offset, 0, count));
    return text(*startOffset, *endOffset);
}

QString AccessibleTextView::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                             int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundary, startOffset, endOffset);
    // One place before the line's start belongs to the previous line, be it a line feed or a
    // wrapped character. In "ab\ncd", offset 4 lies on a line starting at 3, and offset 2 gives
    // [0, 3).
    const int lineStart = lineAt(std::clamp(offset, 0, characterCount())).first;
    *startOffset = *endOffset = 0;
    if (lineStart == 0)
        return {};
    return textAtOffset(lineStart - 1, boundary, startOffset, endOffset);
}

QString AccessibleTextView::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                            int* startOffset, int* endOffset) const {
    if (boundary != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundary, startOffset, endOffset);
    const int count = characterCount();
    // A line's end is exclusive, so it is also the first offset of the next line: in "ab\ncd",
    // offset 1 gives end 3, and the line there is [3, 5).
    const int next = lineAt(std::clamp(offset, 0, count)).second;
    *startOffset = *endOffset = count;
    // Nothing follows the last line: the answer is an empty text with both offsets at the end.
    if (next >= count)
        return {};
    return textAtOffset(next, boundary, startOffset, endOffset);
}

int AccessibleTextView::characterCount() const {
    return int(plainText().size());
}

QRect AccessibleTextView::characterRect(int offset) const {
    if (offset < 0 || offset >= characterCount())
        return {};
    // A cursor of its own on the document, so that measuring does not move the player's caret.
    QTextCursor cursor(view()->document());
    cursor.setPosition(offset);
    const QRect place = view()->cursorRect(cursor);
    const QTextBlock block = cursor.block();
    const QTextLine line = block.layout()->lineForTextPosition(offset - block.position());
    int width = 0;
    if (line.isValid()) {
        const int inBlock = offset - block.position();
        // The distance between the caret's places before and after the character, rounded to
        // pixels.
        width = qRound(line.cursorToX(inBlock + 1) - line.cursorToX(inBlock));
    }
    // At least one pixel wide, so that a character without a width of its own, such as a line
    // feed, still has a place on the screen.
    return QRect(place.x(), place.y(), std::max(width, 1), place.height())
        .translated(view()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleTextView::offsetAtPoint(const QPoint& point) const {
    const QPoint local = view()->viewport()->mapFromGlobal(point);
    // Tested against the viewport, so a point on the frame or a scroll bar is outside the text.
    if (!view()->viewport()->rect().contains(local))
        return -1;
    return view()->cursorForPosition(local).position();
}

// Scrolls to the end first and the start last, so the start stays in sight if the passage is
// taller than the view. The caret is left at the start.
void AccessibleTextView::scrollToSubstring(int startIndex, int endIndex) {
    QTextCursor cursor = view()->textCursor();
    cursor.setPosition(endIndex);
    view()->setTextCursor(cursor);
    view()->ensureCursorVisible();
    cursor.setPosition(startIndex);
    view()->setTextCursor(cursor);
    view()->ensureCursorVisible();
}

// The text has one font and one colour throughout.
QString AccessibleTextView::attributes(int offset, int* startOffset, int* endOffset) const {
    // Every offset gets the same run, the whole text, and the empty result names no attributes.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}
