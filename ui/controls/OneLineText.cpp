// SPDX-License-Identifier: GPL-3.0-or-later
#include "OneLineText.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyleHints>
#include <QValidator>
#include <algorithm>

namespace {

// Qt redraws a box's whole line at each blink of its caret, and lays out again a text of
// this length each time: a millisecond or two here, and growing with the text.
constexpr int kSteadyCaretLength = 10000;

bool breaksTheLine(char16_t c) {
    return c == u'\n' || c == u'\r' || c == u'\t' || c == u'\v' || c == u'\f' || c == 0x85 ||
           c == 0x2028 || c == 0x2029;
}

bool isDropped(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

// A validator may rewrite the text it is given: the line control then takes the rewrite,
// whether the text came from a key, a paste, a drop or the input method.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int& position) const override {
        const auto changed = [](QChar c) {
            return breaksTheLine(c.unicode()) || isDropped(c.unicode());
        };
        if (std::none_of(input.cbegin(), input.cend(), changed))
            return Acceptable;
        // The caret stays after what was typed or pasted.
        const QString before = oneLineText(input.left(position));
        input = before + oneLineText(input.mid(position));
        position = static_cast<int>(before.size());
        return Acceptable;
    }
};

// Caret blinking is one setting for the whole application, and only the box with the focus
// blinks: a long box sets it off while it has the focus and gives it back when it loses it.
class SteadyCaret : public QObject {
public:
    explicit SteadyCaret(QLineEdit* box) : QObject(box), box_(box) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, &SteadyCaret::update);
    }
    ~SteadyCaret() override { restore(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }

private:
    void update() {
        const bool steady = box_->hasFocus() && box_->text().size() > kSteadyCaretLength;
        if (steady && savedFlashTime_ < 0) {
            savedFlashTime_ = QGuiApplication::styleHints()->cursorFlashTime();
            QGuiApplication::styleHints()->setCursorFlashTime(0);
            // The caret shows from now on, also when it was off at this blink.
            box_->update();
        } else if (!steady) {
            restore();
        }
    }
    void restore() {
        if (savedFlashTime_ < 0)
            return;
        QGuiApplication::styleHints()->setCursorFlashTime(savedFlashTime_);
        savedFlashTime_ = -1;
    }

    QLineEdit* box_;
    int savedFlashTime_ = -1;
};

} // namespace

QString oneLineText(const QString& text) {
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (breaksTheLine(c)) {
            kept += u' ';
            // A Windows line end is one break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
        } else if (!isDropped(c)) {
            kept += text[i];
        }
    }
    return kept;
}

void keepOneLine(QLineEdit* box) {
    box->setValidator(new OneLineValidator(box));
    new SteadyCaret(box);
}
