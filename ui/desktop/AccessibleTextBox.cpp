// SPDX-License-Identifier: GPL-3.0-or-later
#include "AccessibleTextBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPoint>
#include <algorithm>
#include <tuple>

namespace {

// Answers a screen reader's questions about a one-line text box and carries out its edits, working
// on the live box and keeping no copy of its text. A separate event filter on the same box delays
// the selection made on arrival by key and notes the selection held on leaving. The two meet in a
// dynamic property of the box, named here: the filter writes it when the focus goes, and the
// interface reads it while the box has no focus.
constexpr const char* kSelectionOnLeaving = "velmoraSelectionOnLeaving";

class FocusWatch : public QObject {
public:
    // The box is the parent, so the filter lives as long as the box does and the caller has
    // nothing to delete.
    explicit FocusWatch(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

protected:
    // Runs before the box's own handler selects or drops its text.
    bool eventFilter(QObject*, QEvent* event) override {
        // The event resent from selectAfterFocus() passes through this filter too; without the
        // flag it would be taken for a new arrival.
        if (event->type() == QEvent::FocusIn && !resending_)
            return selectAfterFocus(static_cast<QFocusEvent*>(event)->reason());
        if (event->type() == QEvent::FocusOut) {
            // Read now, since the box's own handler has not run yet. No selection is stored as (0,
            // 0), which replaces whatever an earlier visit left.
            const int start = box_->hasSelectedText() ? box_->selectionStart() : 0;
            const int end = box_->hasSelectedText() ? box_->selectionEnd() : 0;
            box_->setProperty(kSelectionOnLeaving, QPoint(start, end));
            // A closing window's box would drop its selection as it goes, and a reader that
            // asks after it is gone hears "Text unselected.": it keeps what nobody sees.
            return !box_->window()->isVisible();
        }
        return false;
    }

private:
    // A box reached by a key selects its text, as Qt's own handler would, but once Qt has
    // told of the focus: the reader then reads the box and its selection once.
    bool selectAfterFocus(Qt::FocusReason reason) {
        const bool byKey = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                           reason == Qt::ShortcutFocusReason;
        // A mouse click, a masked box and a box that already has a selection keep Qt's own
        // handling.
        if (!byKey || !box_->inputMask().isEmpty() || box_->hasSelectedText())
            return false;
        resending_ = true;
        // The box still needs a FocusIn for its caret and its focus events; a reason that is not a
        // key keeps Qt's handler from selecting.
        QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box_, &withoutSelecting);
        resending_ = false;
        // Queued, so it runs from the event loop after the focus change has been reported. By then
        // the focus may have moved on or something may be selected, hence the second look. With
        // the box as context, the call is dropped if the box is destroyed first.
        QMetaObject::invokeMethod(
            box_,
            [box = box_] {
                if (box->hasFocus() && !box->hasSelectedText())
                    box->selectAll();
            },
            Qt::QueuedConnection);
        // The box has already had its FocusIn through the resent event; letting the first one
        // through would select at once.
        return true;
    }

    QLineEdit* box_;
    bool resending_ = false;
};

} // namespace

void AccessibleTextBox::watchFocus(QLineEdit* box) {
    new FocusWatch(box);
}

AccessibleTextBox::AccessibleTextBox(QLineEdit* box)
    : QAccessibleWidget(box, QAccessible::EditableText) {}

QLineEdit* AccessibleTextBox::box() const {
    // The cast holds because the constructor takes nothing but a QLineEdit.
    return static_cast<QLineEdit*>(widget());
}

QString AccessibleTextBox::shownText() const {
    return box()->displayText();
}

// The result is a bare pointer, so each cast must name the base asked for: the bases lie at
// different addresses within the object, and the caller cannot adjust for that.
void* AccessibleTextBox::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextBox::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = box()->isReadOnly();
    state.editable = !box()->isReadOnly();
    // Any echo mode but Normal counts as a password box, including one that echoes only while it
    // is edited.
    state.passwordEdit = box()->echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString AccessibleTextBox::text(QAccessible::Text type) const {
    if (type == QAccessible::Value && box()->echoMode() != QLineEdit::NoEcho)
        return shownText();
    return QAccessibleWidget::text(type);
}

void AccessibleTextBox::setText(QAccessible::Text type, const QString& text) {
    if (type == QAccessible::Value && !box()->isReadOnly())
        box()->setText(text);
    else
        QAccessibleWidget::setText(type, text);
}

// A box that was never left has no such property, which reads as (0, 0): nothing selected.
std::pair<int, int> AccessibleTextBox::reportedSelection() const {
    if (!box()->hasFocus()) {
        const QPoint left = box()->property(kSelectionOnLeaving).toPoint();
        const int count = characterCount();
        // The text may have become shorter since the focus left: a stored (0, 6) over a text of 4
        // characters is reported as (0, 4).
        return {std::min(left.x(), count), std::min(left.y(), count)};
    }
    if (!box()->hasSelectedText())
        return {0, 0};
    return {box()->selectionStart(), box()->selectionEnd()};
}

void AccessibleTextBox::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex == 0)
        std::tie(*startOffset, *endOffset) = reportedSelection();
}

int AccessibleTextBox::selectionCount() const {
    const auto [start, end] = reportedSelection();
    // Clamping can leave an empty range, which counts as no selection: a stored (3, 6) over 2
    // characters becomes (2, 2).
    return start < end ? 1 : 0;
}

// A line edit holds one selection, so adding one replaces the one before.
void AccessibleTextBox::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextBox::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        box()->deselect();
}

// Readers give an end, the box wants a length: 2 to 5 becomes start 2, length 3.
void AccessibleTextBox::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        box()->setSelection(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::cursorPosition() const {
    return box()->cursorPosition();
}

void AccessibleTextBox::setCursorPosition(int position) {
    box()->setCursorPosition(position);
}

QString AccessibleTextBox::text(int startOffset, int endOffset) const {
    if (startOffset > endOffset)
        return {};
    return shownText().mid(startOffset, endOffset - startOffset);
}

int AccessibleTextBox::characterCount() const {
    return int(shownText().size());
}

// The box tells only where its cursor stands; the other characters are measured from there.
QRect AccessibleTextBox::characterRect(int offset) const {
    const QString shown = shownText();
    // The offset just past the text has no character, so it gets an empty rectangle like any other
    // out of range.
    if (offset < 0 || offset >= shown.size())
        return {};
    const QFontMetrics metrics(box()->font());
    const QRect cursor = box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // Stepping back by the width of the text before the cursor gives the text's left edge,
    // scrolling included. With the cursor at x 50 after three characters 24 wide in all, and one
    // character 8 wide before the offset, the left side is 50 - 24 + 8 = 34.
    const int cursorAt = box()->cursorPosition();
    // The cursor's rectangle stands centred on the cursor line.
    const int left = cursor.center().x() - metrics.horizontalAdvance(shown.left(cursorAt)) +
                     metrics.horizontalAdvance(shown.left(offset));
    const QRect character(left, cursor.y(), metrics.horizontalAdvance(shown.at(offset)),
                          cursor.height());
    return character.translated(box()->mapToGlobal(QPoint(0, 0)));
}

int AccessibleTextBox::offsetAtPoint(const QPoint& point) const {
    const QPoint local = box()->mapFromGlobal(point);
    if (!box()->rect().contains(local))
        return -1;
    return box()->cursorPositionAt(local);
}

// Moves the real cursor and leaves it at the start, so the start wins where the passage is wider
// than the box.
void AccessibleTextBox::scrollToSubstring(int startIndex, int endIndex) {
    box()->setCursorPosition(endIndex);
    box()->setCursorPosition(startIndex);
}

// The box has one font and one colour throughout: one run holds the whole text.
QString AccessibleTextBox::attributes(int offset, int* startOffset, int* endOffset) const {
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleTextBox::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void AccessibleTextBox::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

// Deleting and inserting both come through here, so one read-only check covers them. On "abcdef",
// deleting 2 to 4 leaves "abef"; an insertion is an empty range.
void AccessibleTextBox::replaceText(int startOffset, int endOffset, const QString& text) {
    if (box()->isReadOnly())
        return;
    // Edits the real text rather than the displayed one, so echo characters are not written back
    // as content.
    box()->setText(box()->text().replace(startOffset, endOffset - startOffset, text));
}
