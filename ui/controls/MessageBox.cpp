// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include "AppInfo.h"
#include "Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace {

// QMessageBox wraps its text at half the screen or 500 pixels, whichever is less; this box
// is as wide as its text needs, up to two thirds of the screen.
class ProgramMessageBox : public QMessageBox {
public:
    ProgramMessageBox(QWidget* owner, const QString& text)
        : QMessageBox(QMessageBox::NoIcon, velmora::AppInfo::kTitle, text, QMessageBox::Ok, owner) {
        setObjectName("MessageBox");
        setWindowModality(Qt::ApplicationModal);
        setTextFormat(Qt::PlainText);
        setFont(formFont());
        button(QMessageBox::Ok)->setIcon(QIcon());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Orca 48 and 51 (with Qt 6.8 and 6.11 on their releases) read a box's loose text
        // only from three words on. A longer text they read in its description's place, a
        // shorter one ("GAME OVER") is announced as the box shows: Orca 51 leaves a box's
        // description out where the focus in it came at once. Orca 43 reads loose text of any
        // length, and a description besides, so on Qt 6.4 the box has neither.
        if (text.split(' ', Qt::SkipEmptyParts).size() >= 3)
            setAccessibleDescription(text);
        else
            shortText_ = text;
#endif
    }

    // Shows the box; an answer ends `answer`, and leaves the box showing.
    void awaitAnswer(QEventLoop* answer) {
        answer_ = answer;
        show();
        windowHandle()->installEventFilter(this);
        connect(this, &QDialog::finished, answer, &QEventLoop::quit);
    }
    void answered() {
        answer_ = nullptr;
    }

    // An answer closes the box's window: while it is awaited, the close ends the wait
    // instead (a close by the window manager too), and the window stays.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (answer_ && watched == windowHandle() && event->type() == QEvent::Close) {
            event->ignore();
            answer_->quit();
            return true;
        }
        return QMessageBox::eventFilter(watched, event);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        // Text the mouse can select takes the focus on a click, and Orca 51 reads no text
        // that can take the focus when a box opens: the box would say its title alone. The
        // style sets the flags again on every change, so this comes at the show.
        if (auto* label = findChild<QLabel*>("qt_msgbox_label"))
            label->setFocusPolicy(Qt::NoFocus);
        fitToText();
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (!shortText_.isEmpty()) {
            QAccessibleAnnouncementEvent announced(this, shortText_);
            announced.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
            QAccessible::updateAccessibility(&announced);
        }
#endif
    }
    bool event(QEvent* event) override {
        const bool handled = QMessageBox::event(event);
        // QMessageBox sizes itself again on every layout request.
        if (event->type() == QEvent::LayoutRequest && isVisible())
            fitToText();
        return handled;
    }

private:
    QEventLoop* answer_ = nullptr;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // A text too short for Orca 48 and 51 to read as the box's own, announced instead.
    QString shortText_;
#endif

    void fitToText() {
        auto* label = findChild<QLabel*>("qt_msgbox_label");
        if (!label || !layout())
            return;
        const int limit = screen()->availableGeometry().width() * 2 / 3;
        label->setWordWrap(false);
        layout()->activate();
        int width = layout()->totalMinimumSize().width();
        if (width > limit) {
            label->setWordWrap(true);
            width = limit;
        }
        // Room for the title in the window manager's title bar.
        const QFontMetrics titleMetrics(QApplication::font("QMdiSubWindowTitleBar"));
        width =
            std::max(width, std::min(titleMetrics.horizontalAdvance(windowTitle()) + 50, limit));
        layout()->activate();
        const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                         : layout()->totalMinimumSize().height();
        setFixedSize(width, height);
        QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
    }
};

} // namespace

void showMessageBox(QWidget* owner, const QString& text) {
    const QPointer<QWidget> window = owner ? owner->window() : nullptr;
    const QPointer<QWidget> focus = window ? window->focusWidget() : nullptr;
    const QPointer<ProgramMessageBox> box = new ProgramMessageBox(window, text);
    QEventLoop answer;
    box->awaitAnswer(&answer);
    answer.exec(QEventLoop::DialogExec);
    if (!box)
        return;
    box->answered();
    // The box goes once the command that raised it is done, and not before: its window's
    // activation would come first, and a reader says a window's activation and its focus
    // before a message of the command that comes after them (that the game is over).
    // A box the same command raises next takes the place of this one first.
    QTimer::singleShot(0, box, [box = box.data(), window, focus] {
        box->hide();
        box->deleteLater();
        if (!window)
            return;
        window->raise();
        window->activateWindow();
        if (focus)
            focus->setFocus(Qt::ActiveWindowFocusReason);
    });
}
