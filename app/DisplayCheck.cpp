// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayCheck.h"

#include "TerminalText.h"

#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/time.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Written from the alarm's handler, where only write() and _exit() are safe.
std::string silentDisplayLine;

// Runs on SIGALRM in the middle of xcb_connect(). The line it writes is complete before the timer
// starts, so nothing is allocated or formatted here; _exit() then ends the program without running
// destructors.
void onNoAnswer(int) {
    [[maybe_unused]] const auto written =
        write(STDERR_FILENO, silentDisplayLine.data(), silentDisplayLine.size());
    _exit(1);
}

// Arms a one-shot timer: it_interval stays zero, so the alarm comes once. 1500 ms becomes 1 s and
// 500000 us, and a delay of 0 disarms a timer still running.
void setTimer(std::chrono::milliseconds delay) {
    itimerval timer{};
    timer.it_value.tv_sec = static_cast<time_t>(delay.count() / 1000);
    timer.it_value.tv_usec = static_cast<suseconds_t>(delay.count() % 1000 * 1000);
    setitimer(ITIMER_REAL, &timer, nullptr);
}

} // namespace

bool usesX11(const char* qpaPlatform, const char* waylandDisplay) {
    // "xcb" and "xcb:options" count as X11, while a longer name such as "xcbfoo" does not. The
    // comparison of three characters comes first, so that reading the fourth stays inside the
    // string.
    if (qpaPlatform && *qpaPlatform)
        return std::strncmp(qpaPlatform, "xcb", 3) == 0 &&
               (qpaPlatform[3] == '\0' || qpaPlatform[3] == ':');
    return !(waylandDisplay && *waylandDisplay);
}

std::optional<std::string> x11DisplayFailure(const char* display,
                                             std::chrono::milliseconds deadline) {
    if (!display || !*display)
        return "velmora: no X display to open: DISPLAY is not set";
    const std::string name = '"' + terminalSafe(display) + '"';

    // xcb waits for the server's first answer with no time limit, retrying when interrupted.
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(deadline.count()) / 1000);
    // Must be whole before the handler is installed, which can only write what is already here.
    silentDisplayLine =
        "velmora: the X display " + name + " does not answer (waited " + seconds + " s)\n";
    struct sigaction alarm {};
    struct sigaction previous {};
    alarm.sa_handler = onNoAnswer;
    sigemptyset(&alarm.sa_mask);
    // The handler goes in before the timer starts, since SIGALRM would by default kill the program
    // without a word. Afterwards the timer stops first and the old handler returns second, for the
    // same reason.
    sigaction(SIGALRM, &alarm, &previous);
    setTimer(deadline);
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(display, &screen);
    setTimer(std::chrono::milliseconds(0));
    sigaction(SIGALRM, &previous, nullptr);

    // xcb_connect() gives an object even when it fails, so failure is asked for here. The setup
    // data belongs to the connection: it is read only when there is no error, and before the
    // disconnect.
    const int error = xcb_connection_has_error(connection);
    const int screens = error ? 0 : xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);
    // xcb takes a negative screen number that Qt would then look up.
    if (error == XCB_CONN_CLOSED_INVALID_SCREEN || (!error && (screen < 0 || screen >= screens)))
        return "velmora: the X display " + name + " has no screen " + std::to_string(screen);
    // Comes after the screen test, so that a missing screen gets its own message.
    if (error)
        return "velmora: cannot open the X display " + name;
    return std::nullopt;
}
