// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>
#include <utility>

class QLineEdit;

// A one-line text box as a screen reader reads it. Qt 6.4 reports the box's text in
// attribute runs of one character or none, and Orca reads a line only up to the end of the
// last run it was given, which drops the last character; this interface reports the whole
// text as one run. Everything else is what Qt's own line edit reports, but for the selection
// of a box without the focus (see watchFocus).
class AccessibleTextBox : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit AccessibleTextBox(QLineEdit* box);

    // Qt tells of the selection that Tab makes before it tells of the focus, and of the
    // selection dropped on leaving a box: Orca reads such a box twice, and says "Text
    // unselected." at every Tab out of it. Once watched, a box selects its text once Qt has
    // told of the focus, and reports, while it has no focus, the selection it had when it
    // lost it.
    static void watchFocus(QLineEdit* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& text) override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    QLineEdit* box() const;
    // What the box shows: its text, or the echo characters of a password box.
    QString shownText() const;
    // The selection reported: the box's own while it has the focus.
    std::pair<int, int> reportedSelection() const;
};
