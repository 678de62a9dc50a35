// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFrame.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMargins>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace {

constexpr std::uint32_t kMotifFunctions = 1;
constexpr std::uint32_t kMotifDecorations = 2;
constexpr std::uint32_t kDecorateBorder = 2;
constexpr std::uint32_t kDecorateTitle = 8;
// How often, 100 ms apart, a window left by an exiting window manager is put back.
constexpr int kUnframedAttempts = 30;

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    free(reply);
    return atom;
}

// Motif hints: no window-manager functions at all; decorations border and title only.
void setMotifHints(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t hintsAtom = internAtom(connection, "_MOTIF_WM_HINTS");
    const std::uint32_t hints[5] = {kMotifFunctions | kMotifDecorations, 0,
                                    kDecorateBorder | kDecorateTitle, 0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, hintsAtom, hintsAtom, 32, 5,
                        hints);
}

// Set on the unmapped window; the window manager drops the state when it is hidden.
void addSkipTaskbarState(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t stateAtom = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t skipAtom = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const auto cookie = xcb_get_property(connection, 0, window, stateAtom, XCB_ATOM_ATOM, 0, 64);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::vector<xcb_atom_t> states;
    if (reply) {
        const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        states.assign(atoms, atoms + xcb_get_property_value_length(reply) / sizeof(xcb_atom_t));
        free(reply);
    }
    if (std::find(states.begin(), states.end(), skipAtom) == states.end())
        states.push_back(skipAtom);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, stateAtom, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
}

// The X connection, on the xcb platform only.
xcb_connection_t* xcbConnection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Where a window of this outer size stands centred on the screen.
QPoint centredTopLeft(const QRect& screen, QSize outer) {
    return screen.topLeft() +
           QPoint((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

// The least move that brings a whole frame onto the screen; a frame larger than the screen
// keeps its top-left corner on it, with the title bar and the menus.
QPoint onScreen(const QRect& frame, const QRect& screen) {
    const auto axis = [](int start, int length, int screenStart, int screenLength) {
        return std::max(screenStart, std::min(start, screenStart + screenLength - length));
    };
    return {axis(frame.left(), frame.width(), screen.left(), screen.width()),
            axis(frame.top(), frame.height(), screen.top(), screen.height())};
}

bool windowManagerSupports(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const auto cookie = xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (!reply)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const auto count = xcb_get_property_value_length(reply) / sizeof(xcb_atom_t);
    const bool found = std::find(atoms, atoms + count, wanted) != atoms + count;
    free(reply);
    return found;
}

// The frame the window manager has said it draws around the window: left, top, right, bottom.
std::optional<QMargins> frameExtents(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t extentsAtom) {
    const auto cookie =
        xcb_get_property(connection, 0, window, extentsAtom, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::optional<QMargins> extents;
    if (reply && xcb_get_property_value_length(reply) == 4 * sizeof(std::uint32_t)) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                           static_cast<int>(values[1]), static_cast<int>(values[3]));
    }
    free(reply);
    return extents;
}

} // namespace

WindowFrame* WindowFrame::install(QWidget* window, QPoint clientPlace, TaskBar taskBar,
                                  std::function<void()> onCloseRequest) {
    return new WindowFrame(window, clientPlace, taskBar, std::move(onCloseRequest));
}

WindowFrame::WindowFrame(QWidget* window, QPoint clientPlace, TaskBar taskBar,
                         std::function<void()> onCloseRequest)
    : QObject(window), window_(window), formPlace_(clientPlace), clientPlace_(clientPlace),
      taskBar_(taskBar), onCloseRequest_(std::move(onCloseRequest)) {
    // A window with an owner is its dialog: transient for the owner's own X window, so that
    // the window manager keeps it above the owner, and typed as a dialog.
    const Qt::WindowType type = window->parentWidget() ? Qt::Dialog : Qt::Window;
    window->setWindowFlags(type | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(window->size());
    // Before the first show, a client-area geometry lands exactly there under a window manager.
    window->setGeometry(QRect(clientPlace, window->size()));
    window->installEventFilter(this);
    watchScreens();
    qApp->installNativeEventFilter(this);
}

WindowFrame::~WindowFrame() {
    qApp->removeNativeEventFilter(this);
}

// When the window manager exits, it hands each window back to the root window where its
// frame stood, and Qt, which learns of no move, keeps the place it had: only the X server
// knows where the window is.
bool WindowFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (eventType != "xcb_generic_event_t" || !window_->windowHandle())
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_REPARENT_NOTIFY)
        return false;
    const auto* reparent = reinterpret_cast<const xcb_reparent_notify_event_t*>(event);
    xcb_connection_t* connection = xcbConnection();
    if (!connection || reparent->window != static_cast<xcb_window_t>(window_->winId()))
        return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (reparent->parent == root)
        QTimer::singleShot(0, this, [this] { returnAfterUnframing(kUnframedAttempts); });
    return false;
}

// A window manager on its way out may still hold the requests to move: the window is looked
// at again until it stands at its place or a new window manager frames it.
void WindowFrame::returnAfterUnframing(int attempts) {
    xcb_connection_t* connection = xcbConnection();
    if (!connection || !window_->isVisible())
        return;
    const auto window = static_cast<xcb_window_t>(window_->winId());
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const bool unframed = tree && tree->parent == root;
    free(tree);
    if (!unframed)
        return;
    xcb_translate_coordinates_reply_t* where = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr);
    if (!where)
        return;
    const qreal ratio = window_->devicePixelRatioF();
    const QPoint now(where->dst_x, where->dst_y);
    free(where);
    const QPoint wanted(qRound(clientPlace_.x() * ratio), qRound(clientPlace_.y() * ratio));
    if (now == wanted)
        return;
    const std::uint32_t values[] = {static_cast<std::uint32_t>(wanted.x()),
                                    static_cast<std::uint32_t>(wanted.y())};
    xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
    xcb_flush(connection);
    if (attempts > 1)
        QTimer::singleShot(100, this, [this, attempts] { returnAfterUnframing(attempts - 1); });
}

// Any screen's change may be the window's: a resize, a monitor unplugged or plugged in.
void WindowFrame::watchScreens() {
    const auto watch = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &WindowFrame::followScreen);
    };
    for (QScreen* screen : QGuiApplication::screens())
        watch(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, watch](QScreen* screen) {
        watch(screen);
        followScreen();
    });
    connect(qApp, &QGuiApplication::screenRemoved, this, &WindowFrame::followScreen);
    connect(qApp, &QGuiApplication::primaryScreenChanged, this, &WindowFrame::followScreen);
}

// After the screen changed: the form's place, brought whole onto the screen as at the start.
// Run once the change is done, when Qt has moved the window to the screen that remains.
void WindowFrame::followScreen() {
    if (followPending_)
        return;
    followPending_ = true;
    QTimer::singleShot(0, this, [this] {
        followPending_ = false;
        if (!window_->screen())
            return;
        const QMargins frame = frameMargins();
        const QRect screen = window_->screen()->geometry();
        const QSize outer = window_->size().grownBy(frame);
        const QPoint offset(frame.left(), frame.top());
        const QPoint wanted = formCentred_ ? centredTopLeft(screen, outer) : formPlace_ - offset;
        clientPlace_ = onScreen(QRect(wanted, outer), screen) + offset;
        // Not yet shown: the first show places it.
        if (!window_->windowHandle() || (!frameSettled_ && !window_->isVisible()))
            return;
        if (window_->geometry().topLeft() != clientPlace_)
            window_->move(clientPlace_ - offset);
    });
}

QMargins WindowFrame::frameMargins() const {
    return window_->windowHandle() ? window_->windowHandle()->frameMargins() : QMargins();
}

bool WindowFrame::titleOnScreen() const {
    const QMargins frame = frameMargins();
    const QPoint frameTopLeft = window_->geometry().topLeft() - QPoint(frame.left(), frame.top());
    return window_->screen() && window_->screen()->geometry().contains(frameTopLeft);
}

bool WindowFrame::fitsOnScreen(QPoint clientPlace) const {
    const QMargins frame = frameMargins();
    const QRect outer = QRect(clientPlace, window_->size()).marginsAdded(frame);
    return window_->screen() && window_->screen()->geometry().contains(outer);
}

void WindowFrame::centreFrameOnScreen() {
    // Until the frame is known, the client area stands centred.
    formCentred_ = true;
    clientPlace_ = centredTopLeft(window_->screen()->geometry(), window_->size());
    window_->setGeometry(QRect(clientPlace_, window_->size()));
    centreFrame_ = true;
    requestFrameExtents();
}

// _NET_REQUEST_FRAME_EXTENTS asks the window manager to say, on the still unmapped window,
// the frame it will draw. The answer is read when the window is about to be mapped.
void WindowFrame::requestFrameExtents() {
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerSupports(connection, root, request))
        return;
    // The frame depends on the decorations asked for.
    applyWindowManagerHints();
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(window_->winId());
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    frameRequested_ = true;
}

// Just before the window is mapped: with the window manager's answer in hand, the client
// area goes where the whole frame stands centred, and the window shows there from the start.
void WindowFrame::placeFrameCentredBeforeMapping() {
    frameRequested_ = false;
    xcb_connection_t* connection = xcbConnection();
    const auto window = static_cast<xcb_window_t>(window_->winId());
    const xcb_atom_t extentsAtom = internAtom(connection, "_NET_FRAME_EXTENTS");
    // The window manager has had the whole build of the window to answer; wait a little more.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(20);
    std::optional<QMargins> extents;
    while (!(extents = frameExtents(connection, window, extentsAtom)) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    // No frame at all for a window that asks for a title is no estimate: mutter 50 and later,
    // in their Xwayland, answer so before framing it. The frame is settled at exposure then.
    if (!extents || extents->isNull())
        return;
    const qreal ratio = window_->screen()->devicePixelRatio();
    const QMargins frame(qRound(extents->left() / ratio), qRound(extents->top() / ratio),
                         qRound(extents->right() / ratio), qRound(extents->bottom() / ratio));
    const QRect screen = window_->screen()->geometry();
    const QSize outer = window_->size().grownBy(frame);
    clientPlace_ = onScreen(QRect(centredTopLeft(screen, outer), outer), screen) +
                   QPoint(frame.left(), frame.top());
    window_->setGeometry(QRect(clientPlace_, window_->size()));
    centreFrame_ = false;
    frameSettled_ = true;
}

// Before the frame is known, the client area alone is brought onto the screen; without a
// window manager it is the whole window.
void WindowFrame::keepClientOnScreen() {
    const QRect screen = window_->screen()->geometry();
    const QPoint place = onScreen(QRect(clientPlace_, window_->size()), screen);
    if (place == clientPlace_)
        return;
    clientPlace_ = place;
    window_->setGeometry(QRect(clientPlace_, window_->size()));
}

bool WindowFrame::eventFilter(QObject* watched, QEvent* event) {
    if (!frameSettled_ && watched == window_->windowHandle() && event->type() == QEvent::Expose)
        settleFrame();
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // A spontaneous show is the window coming back from minimised, mapped already: its
        // state is the window manager's then, and rewriting it could undo the restore.
        if (!event->spontaneous()) {
            applyWindowManagerHints();
            if (frameRequested_)
                placeFrameCentredBeforeMapping();
            if (!frameSettled_) {
                keepClientOnScreen();
                if (window_->windowHandle())
                    window_->windowHandle()->installEventFilter(this);
            }
        }
        // Qt asks for the focus once the window is mapped. A window manager gives it to a
        // new window by itself; without one, nothing else would.
        window_->activateWindow();
        break;
    case QEvent::Hide:
        // The owner takes the focus back when it went nowhere, as without a window manager.
        if (window_->parentWidget() && window_->parentWidget()->isVisible() &&
            (!QApplication::activeWindow() || QApplication::activeWindow() == window_))
            window_->parentWidget()->activateWindow();
        break;
    case QEvent::Move:
        if (window_->isVisible() && window_->geometry().topLeft() != clientPlace_) {
            // A place the screen cannot hold whole is no place to return to, unless the
            // window manager's own place hides the title bar.
            if (frameSettled_ && !fitsOnScreen(clientPlace_) && titleOnScreen())
                clientPlace_ = window_->geometry().topLeft();
            else
                putBack();
        }
        break;
    case QEvent::WindowStateChange:
        if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            putBack();
        break;
    case QEvent::Close:
        if (event->spontaneous()) {
            event->ignore();
            // Run after the window manager's event is done, as if the player had chosen it.
            QTimer::singleShot(0, window_, [this] { onCloseRequest_(); });
            return true;
        }
        break;
    default:
        break;
    }
    return false;
}

// Runs at each exposure until the window manager's frame is there, then centres the frame
// if asked and brings it whole onto the screen. Without a window manager there is no frame:
// the client area is the whole window, placed already.
void WindowFrame::settleFrame() {
    const QMargins margins = window_->windowHandle()->frameMargins();
    if (margins.isNull())
        return;
    frameSettled_ = true;
    window_->windowHandle()->removeEventFilter(this);
    const QRect screen = window_->screen()->geometry();
    // From the window's own margins: the widget's frame geometry may still be the one of an
    // earlier exposure, before the window manager had framed the window.
    const QRect frame = window_->geometry().marginsAdded(margins);
    const QPoint wanted = centreFrame_ ? centredTopLeft(screen, frame.size()) : frame.topLeft();
    centreFrame_ = false;
    const QPoint frameTopLeft = onScreen(QRect(wanted, frame.size()), screen);
    if (frameTopLeft == frame.topLeft())
        return;
    clientPlace_ = frameTopLeft + (window_->geometry().topLeft() - frame.topLeft());
    // move() places the frame.
    window_->move(frameTopLeft);
}

void WindowFrame::applyWindowManagerHints() {
    xcb_connection_t* connection = xcbConnection();
    if (!connection)
        return;
    const auto window = static_cast<xcb_window_t>(window_->winId());
    setMotifHints(connection, window);
    if (taskBar_ == TaskBar::Hidden)
        addSkipTaskbarState(connection, window);
    xcb_flush(connection);
}

void WindowFrame::putBack() {
    if (putBackPending_)
        return;
    putBackPending_ = true;
    QTimer::singleShot(0, window_, [this] {
        putBackPending_ = false;
        if (window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
            window_->setWindowState(Qt::WindowNoState);
        // move() places the frame: keep the frame's offset from the client area.
        const QPoint frameOffset = window_->geometry().topLeft() - window_->pos();
        if (window_->geometry().topLeft() != clientPlace_)
            window_->move(clientPlace_ - frameOffset);
    });
}
