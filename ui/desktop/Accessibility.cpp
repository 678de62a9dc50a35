// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QRect>

namespace {

constexpr const char* kKindProperty = "velmoraAccessibleKind";
constexpr const char* kValueField = "valueField";
constexpr const char* kDecoration = "decoration";

// A label whose name is its caption and whose text is its value.
class ValueFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueFieldAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // Read-only text without a caret or selection.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        return label()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(label()->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }
};

// Decoration keeps its place in the tree but reports itself invisible, which screen
// readers skip in their reviews and in focus navigation.
class DecorationAccessible : public QAccessibleWidget {
public:
    explicit DecorationAccessible(QWidget* shape)
        : QAccessibleWidget(shape, QAccessible::Separator) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QStringLiteral("decoration") : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object) {
    const QByteArray kind = object->property(kKindProperty).toByteArray();
    if (kind == kValueField)
        if (auto* label = qobject_cast<QLabel*>(object))
            return new ValueFieldAccessible(label);
    if (kind == kDecoration)
        if (auto* widget = qobject_cast<QWidget*>(object))
            return new DecorationAccessible(widget);
    return nullptr;
}

void useOwnInterface(QObject* object, const char* kind) {
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    object->setProperty(kKindProperty, QByteArray(kind));
    // Setting a text may already have made Qt's own interface; drop it so that ours is
    // made at the next query.
    QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(object);
    if (existing && !dynamic_cast<ValueFieldAccessible*>(existing) &&
        !dynamic_cast<DecorationAccessible*>(existing))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
}

} // namespace

void makeValueField(QLabel* field, const QString& name) {
    useOwnInterface(field, kValueField);
    field->setAccessibleName(name);
}

void showValue(QLabel* field, const QString& text) {
    const QString old = field->text();
    field->setText(text);
    // AT-SPI's value is a number; a text field announces its change as text-changed.
    QAccessibleTextUpdateEvent event(field, 0, old, text);
    QAccessible::updateAccessibility(&event);
}

void makeDecoration(QWidget* shape) {
    useOwnInterface(shape, kDecoration);
}
