// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "AccessibleTextBox.h"
#include "AccessibleTextView.h"
#include "Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QShortcut>
#include <QTimer>
#include <algorithm>

namespace {

constexpr const char* kKindProperty = "velmoraAccessibleKind";
constexpr const char* kCaptionProperty = "velmoraCaption";
constexpr const char* kCaptionLabelProperty = "velmoraCaptionLabel";
constexpr const char* kReportProperty = "velmoraReport";
constexpr const char* kValueField = "valueField";
constexpr const char* kCaption = "caption";
constexpr const char* kDecoration = "decoration";
constexpr const char* kTextBox = "textBox";
constexpr const char* kOptionGroup = "optionGroup";
constexpr const char* kPicture = "picture";
constexpr const char* kWindowLine = "windowLine";
constexpr const char* kTextView = "textView";
constexpr const char* kOpeningText = "openingText";
constexpr const char* kOpeningTextProperty = "velmoraOpeningText";

QWidget* captionLabelOf(const QObject* field) {
    return qobject_cast<QWidget*>(field->property(kCaptionLabelProperty).value<QObject*>());
}

// A label whose name, and text as readers read it, are its caption and its text
// ("Money 700"): Orca 43 and 48 review a label by its name, Orca 51 by its text. Its value is
// the text as shown. Its characters report no place on the screen.
class ValueFieldAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ValueFieldAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return spokenValue(label());
        if (t == QAccessible::Value)
            return label()->text();
        return QAccessibleWidget::text(t);
    }

    // Tied to its caption, it is no loose label that a dialog would read when it opens.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> found;
        if (QWidget* caption = captionLabelOf(label()); caption && (match & QAccessible::Label))
            found.append({QAccessible::queryAccessibleInterface(caption), QAccessible::Label});
        return found;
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
        return spokenValue(label()).mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(spokenValue(label()).size()); }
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

// Keeps its place in the tree but reports itself invisible, which screen readers skip in
// their reviews and in focus navigation: decoration, and prompts whose value field says
// them already.
class HiddenAccessible : public QAccessibleWidget {
public:
    HiddenAccessible(QWidget* widget, QAccessible::Role role, const QString& name)
        : QAccessibleWidget(widget, role), name_(name) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return {};
        return name_.isNull() ? QAccessibleWidget::text(t) : name_;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }

private:
    QString name_;
};

// A picture on the player's way through the window with Tab: said while it has the focus,
// and otherwise passed over as decoration.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = s.invisible || !widget()->hasFocus();
        return s;
    }
};

// A line of a window's text, which the window says when it opens: a paragraph, since a reader
// that opens a window reads its loose labels too.
class WindowLineAccessible : public QAccessibleWidget {
public:
    explicit WindowLineAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::Paragraph) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<QLabel*>(widget())->text() : QString();
    }
};

// Screen readers keep what they learnt of an object's state: a picture tells them when it
// comes into view with the focus, and when it leaves it.
class PictureFocusWatch : public QObject {
public:
    explicit PictureFocusWatch(QWidget* picture) : QObject(picture) {
        picture->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            QAccessibleEvent shown(watched, event->type() == QEvent::FocusIn
                                                ? QAccessible::ObjectShow
                                                : QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&shown);
        }
        return false;
    }
};

// Qt 6.8 and later tell readers that every widget of a window that shows is showing, whatever
// its interface says, and readers keep that: Orca 48 then read hidden captions as loose lines
// of a dialog it came back to. Right after Qt's word, the widget says it again as it is.
class HiddenShowWatch : public QObject {
public:
    explicit HiddenShowWatch(QWidget* hidden) : QObject(hidden) {
        hidden->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            QMetaObject::invokeMethod(
                watched,
                [watched] {
                    QAccessibleEvent hidden(watched, QAccessible::ObjectHide);
                    QAccessible::updateAccessibility(&hidden);
                },
                Qt::QueuedConnection);
        return false;
    }
};

// What a window says after its title when it opens: a loose line of text, which Orca 43, 48
// and 51 all read once there. A description would do on Orca 43, but Orca 48 and 51 read a
// window's description twice, as its text and again as its description.
class OpeningTextAccessible : public QAccessibleWidget {
public:
    explicit OpeningTextAccessible(QWidget* line)
        : QAccessibleWidget(line, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->property(kOpeningTextProperty).toString()
                                      : QString();
    }
};

QAccessibleInterface* createInterface(const QString&, QObject* object) {
    const QByteArray kind = object->property(kKindProperty).toByteArray();
    if (kind.isEmpty())
        return nullptr;
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (kind == kValueField)
        if (auto* label = qobject_cast<QLabel*>(object))
            return new ValueFieldAccessible(label);
    if (kind == kTextBox)
        if (auto* box = qobject_cast<QLineEdit*>(object))
            return new AccessibleTextBox(box);
    if (kind == kTextView)
        if (auto* view = qobject_cast<QPlainTextEdit*>(object))
            return new AccessibleTextView(view);
    if (kind == kDecoration)
        return new HiddenAccessible(widget, QAccessible::Separator, "decoration");
    if (kind == kCaption)
        if (auto* label = qobject_cast<QLabel*>(object))
            // Its own text: a label without a name would take its frame's title.
            return new HiddenAccessible(widget, QAccessible::StaticText, label->text());
    if (kind == kOptionGroup)
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    if (kind == kPicture)
        return new PictureAccessible(widget);
    if (kind == kWindowLine)
        if (auto* label = qobject_cast<QLabel*>(object))
            return new WindowLineAccessible(label);
    if (kind == kOpeningText)
        return new OpeningTextAccessible(widget);
    return nullptr;
}

void useOwnInterface(QObject* object, const char* kind) {
    static const bool installed = [] {
        QAccessible::installFactory(createInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // An interface made before (setting a text may make Qt's own) would stay in use:
    // drop it, so that ours is made at the next query.
    if (QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(object);
        existing && object->property(kKindProperty).toByteArray() != kind)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    object->setProperty(kKindProperty, QByteArray(kind));
}

QString withoutAccessKey(QString caption) {
    return caption.replace("&&", "\x01").remove('&').replace('\x01', '&');
}

// The access key of a button that is switched off: the button itself ignores it.
class RefusedAccessKey : public QObject {
public:
    explicit RefusedAccessKey(QPushButton* button)
        : QObject(button), button_(button),
          shortcut_(new QShortcut(QKeySequence::mnemonic(button->text()), button->window())) {
        shortcut_->setContext(Qt::WindowShortcut);
        connect(shortcut_, &QShortcut::activated, this, [this] {
            announce(button_->window(), withoutAccessKey(button_->text()) + " unavailable now");
        });
        button->installEventFilter(this);
        follow();
    }
    ~RefusedAccessKey() override { delete shortcut_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::EnabledChange)
            follow();
        return false;
    }

private:
    // Only one of the two takes the key at a time, or Qt would find it ambiguous.
    void follow() { shortcut_->setEnabled(!button_->isEnabled()); }

    QPushButton* button_;
    QPointer<QShortcut> shortcut_;
};

// Qt says nothing when the last menu closes and the focus is back where it was: tell the
// reader where it is, unless a chosen item opens a window that takes the focus anyway.
class MenuFocusReturn : public QObject {
public:
    explicit MenuFocusReturn(QMenuBar* bar) : QObject(bar), bar_(bar) {
        bar->installEventFilter(this);
        for (QAction* action : bar->actions())
            if (QMenu* menu = action->menu()) {
                connect(menu, &QMenu::aboutToShow, this, [this] { open_ = true; });
                connect(menu, &QMenu::triggered, this, [this] { open_ = false; });
                connect(menu, &QMenu::aboutToHide, this, &MenuFocusReturn::checkLater);
            }
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress)
            checkLater();
        return false;
    }

private:
    void checkLater() {
        QTimer::singleShot(0, this, [this] {
            if (!open_ || bar_->activeAction() || QApplication::activePopupWidget())
                return;
            open_ = false;
            if (QWidget* focus = QApplication::focusWidget();
                focus && focus->window() == bar_->window()) {
                QAccessibleEvent focused(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&focused);
            }
        });
    }

    QMenuBar* bar_;
    bool open_ = false;
};

} // namespace

void makeValueField(QLabel* field, const QString& caption, QLabel* captionLabel) {
    useOwnInterface(field, kValueField);
    field->setProperty(kCaptionProperty, caption);
    if (captionLabel) {
        useOwnInterface(captionLabel, kCaption);
        new HiddenShowWatch(captionLabel);
        field->setProperty(kCaptionLabelProperty, QVariant::fromValue<QObject*>(captionLabel));
    }
}

QString spokenValue(const QLabel* field) {
    const QString caption = field->property(kCaptionProperty).toString();
    const QString text = field->text();
    return text.isEmpty() ? caption : caption + ' ' + text;
}

void showValue(QLabel* field, const QString& text) {
    const QString old = field->text();
    const QString oldSpoken = spokenValue(field);
    field->setText(text);
    if (const QVariant report = field->property(kReportProperty); report.isValid())
        if (report.toInt() == int(Report::EveryWrite) || old != text)
            Announcer::of(field->window())->written(field, spokenValue(field));
    // AT-SPI's value is a number; a text field announces its change as text-changed.
    QAccessibleTextUpdateEvent event(field, 0, oldSpoken, spokenValue(field));
    QAccessible::updateAccessibility(&event);
}

void reportWrites(QLabel* field, Report report) {
    field->setProperty(kReportProperty, int(report));
    Announcer::of(field->window())->watch(field);
}

void reportSwitch(QPushButton* button) {
    Announcer::of(button->window())->watchSwitch(button, withoutAccessKey(button->text()));
}

void reportNow(QWidget* window) {
    Announcer::of(window)->sayWritten();
}

void describeValues(QWidget* box, const QList<QLabel*>& fields) {
    QStringList values;
    for (const QLabel* field : fields)
        values << spokenValue(field) + '.';
    // Qt tells readers of the change; Orca says it only while the box has the focus, and the
    // values change only while the main window has it.
    box->setAccessibleDescription(values.join(' '));
}

void sayWhenOpened(QWidget* window, const QString& text) {
    auto* line = window->findChild<QWidget*>(kOpeningText, Qt::FindDirectChildrenOnly);
    if (!line) {
        // Nothing on the screen, and no focus. Far outside the window rather than without a
        // size: Orca 48 reviews an object without a size as if it were on the screen (flat
        // review read it as a line above the window), one beyond 10,000 pixels as off it.
        line = new QWidget(window);
        line->setObjectName(kOpeningText);
        line->setGeometry(-20000, -20000, 1, 1);
        useOwnInterface(line, kOpeningText);
    }
    if (line->property(kOpeningTextProperty).toString() == text)
        return;
    line->setProperty(kOpeningTextProperty, text);
    // Orca 48 and 51 keep a name they read until told it changed.
    QAccessibleEvent changed(line, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void makeTextViewReadable(QPlainTextEdit* view) {
    useOwnInterface(view, kTextView);
}

void makeDecoration(QWidget* shape) {
    useOwnInterface(shape, kDecoration);
    new HiddenShowWatch(shape);
}

void makePicture(QWidget* picture) {
    useOwnInterface(picture, kPicture);
    new PictureFocusWatch(picture);
}

void makeTextBoxReadable(QLineEdit* box) {
    useOwnInterface(box, kTextBox);
    AccessibleTextBox::watchFocus(box);
}

QWidget* makeOptionGroup(QWidget* parent, const QString& name, const QList<QWidget*>& options) {
    QRect area;
    for (const QWidget* option : options)
        area |= option->geometry();
    auto* group = new QWidget(parent);
    group->setGeometry(area);
    for (QWidget* option : options) {
        const QRect place = option->geometry().translated(-area.topLeft());
        option->setParent(group);
        option->setGeometry(place);
    }
    group->setAccessibleName(name);
    useOwnInterface(group, kOptionGroup);
    // Qt 6.4 reports no group membership, from which a reader would say "2 of 3": each option
    // says its place, top to bottom, after its state.
    QList<QWidget*> topToBottom = options;
    std::stable_sort(topToBottom.begin(), topToBottom.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    for (qsizetype i = 0; i < topToBottom.size(); ++i)
        topToBottom[i]->setAccessibleDescription(
            QString("%1 of %2").arg(i + 1).arg(topToBottom.size()));
    return group;
}

void announce(QWidget* window, const QString& text) {
    Announcer::of(window)->say(text);
}

void sayWhenRefused(QPushButton* button) {
    new RefusedAccessKey(button);
}

void sayFocusAfterMenus(QMenuBar* bar) {
    new MenuFocusReturn(bar);
}

void describeLines(QWidget* window, const QList<QLabel*>& lines) {
    QStringList texts;
    for (QLabel* line : lines) {
        texts << line->text();
        useOwnInterface(line, kWindowLine);
    }
    sayWhenOpened(window, texts.join(' '));
}
