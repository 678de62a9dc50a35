// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <xcb/xcb.h>

// Watches the X server for the benchmark: every top-level window created from now on, when
// it maps, and when the server first draws into it (an XDamage report), each with the moment
// the event reached this process; and presses keys through XTEST as a player does.
class ScreenWatch {
public:
    using Clock = std::chrono::steady_clock;

    ScreenWatch();
    ~ScreenWatch();
    ScreenWatch(const ScreenWatch&) = delete;
    ScreenWatch& operator=(const ScreenWatch&) = delete;

    // Forgets the windows seen so far; only windows created after this count.
    void forget();
    // Handles events until a window titled so has been mapped and drawn into, or the
    // deadline passes; gives that window.
    std::optional<xcb_window_t> waitDrawn(const std::string& title, Clock::time_point deadline);
    // Handles events until the deadline.
    void waitUntil(Clock::time_point deadline);
    Clock::time_point mappedAt(xcb_window_t window) const { return windows_.at(window).mappedAt; }
    Clock::time_point drawnAt(xcb_window_t window) const { return windows_.at(window).drawnAt; }

    // Presses and releases a key, with Alt held for "alt+x"; names are X keysym names of
    // one letter or "F1".."F12", "Return", "Escape". Gives the moment it was sent.
    Clock::time_point press(const std::string& keys);
    // Asks the window manager to activate the window, as a pager would.
    void activate(xcb_window_t window);

private:
    struct Window {
        std::string title;
        bool isMapped = false;
        bool isDrawn = false;
        Clock::time_point mappedAt;
        Clock::time_point drawnAt;
    };

    void handle(xcb_generic_event_t* event);
    bool pump(Clock::time_point deadline);
    std::string title(xcb_window_t window);
    xcb_keycode_t keycode(unsigned keysym);

    xcb_connection_t* connection_;
    xcb_window_t root_;
    xcb_atom_t netWmName_;
    xcb_atom_t netActiveWindow_;
    uint8_t damageEvent_;
    std::map<xcb_window_t, Window> windows_;
};
