// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <functional>

class QWidget;

// Keeps a top-level window as its form has it: fixed size, no close box, no minimise
// or maximise button, not movable, and off the task bar unless asked. Window managers
// keep some of these actions whatever a window asks, so the window is also put back
// when it is moved or minimised, and a close request runs onCloseRequest instead. A window
// whose whole frame does not fit on the screen is moved the least that brings it on, at the
// start and whenever the screen changes; when the screen can hold it again, it returns to its
// form's place. While the form's place cannot be held whole, a move by the window manager
// stands, as its own correction onto the screen, unless it hides the title bar. A window manager
// that exits leaves the windows where their frames stood: each goes back to its place.
class WindowFrame : public QObject, public QAbstractNativeEventFilter {
public:
    enum class TaskBar { Listed, Hidden };

    // Places the window's client area at clientPlace (pixels) before it is first shown.
    static WindowFrame* install(QWidget* window, QPoint clientPlace, TaskBar taskBar,
                                std::function<void()> onCloseRequest);
    // Centres the whole window, frame included, in place of the clientPlace given: before it
    // is mapped where the window manager tells its frame on request, otherwise once framed.
    void centreFrameOnScreen();

    ~WindowFrame() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override;

private:
    WindowFrame(QWidget* window, QPoint clientPlace, TaskBar taskBar,
                std::function<void()> onCloseRequest);
    void applyWindowManagerHints();
    void putBack();
    void settleFrame();
    void keepClientOnScreen();
    void requestFrameExtents();
    void placeFrameCentredBeforeMapping();
    void watchScreens();
    void followScreen();
    QMargins frameMargins() const;
    bool fitsOnScreen(QPoint clientPlace) const;
    bool titleOnScreen() const;
    void returnAfterUnframing(int attempts);

    QWidget* window_;
    // The form's place, and whether the form centres the window instead.
    QPoint formPlace_;
    bool formCentred_ = false;
    // Where the window stands now: the form's place, brought onto the screen.
    QPoint clientPlace_;
    TaskBar taskBar_;
    std::function<void()> onCloseRequest_;
    bool putBackPending_ = false;
    bool followPending_ = false;
    bool centreFrame_ = false;
    bool frameRequested_ = false;
    // Set once the window manager's frame has been seen and placed.
    bool frameSettled_ = false;
};
