// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <stdexcept>
#include <vector>
#include <xcb/damage.h>
#include <xcb/xtest.h>

namespace {

// Blocks for one round trip to the server. The zero argument makes the server create the atom if
// no client has named it yet, so XCB_ATOM_NONE comes back only when the request itself fails.
xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// A single Latin-1 character has a keysym equal to its code, and the function keys are numbered
// consecutively, so "F5" gives 0xffbe + 5 - 1 = 0xffc2. The one-letter test comes first, so "F"
// alone is the letter.
unsigned keysymOf(const std::string& name) {
    if (name.size() == 1)
        return static_cast<unsigned char>(name[0]);
    if (name == "Return")
        return 0xff0d;
    if (name == "Escape")
        return 0xff1b;
    if (name.size() > 1 && name[0] == 'F')
        return 0xffbe + std::stoi(name.substr(1)) - 1;
    throw std::runtime_error("unknown key " + name);
}

constexpr unsigned kAltL = 0xffe9;

} // namespace

ScreenWatch::ScreenWatch() {
    connection_ = xcb_connect(nullptr, nullptr);
    // xcb_connect returns a connection object even when it fails, so the error state has to be
    // asked for.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("cannot open the X display");
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    netWmName_ = internAtom(connection_, "_NET_WM_NAME");
    netActiveWindow_ = internAtom(connection_, "_NET_ACTIVE_WINDOW");
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
    if (!damage || !damage->present)
        throw std::runtime_error("the X server has no DAMAGE extension");
    // The server assigns extension event numbers at run time, so the notify code is an offset from
    // the extension's first event.
    damageEvent_ = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The server refuses other DAMAGE requests from a client that has not negotiated a version.
    // The reply's content is not needed.
    std::free(xcb_damage_query_version_reply(connection_,
                                             xcb_damage_query_version(connection_, 1, 1), nullptr));
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

// Disconnecting also makes the server drop the damage objects made in handle(), whose ids are not
// kept.
ScreenWatch::~ScreenWatch() {
    xcb_disconnect(connection_);
}

// Events already queued are handled before the map is cleared; otherwise an older window's
// creation would be recorded afterwards and count as new.
void ScreenWatch::forget() {
    waitUntil(Clock::now());
    windows_.clear();
}

// The length limit is in 32-bit units, so at most 1024 bytes are read. The value has no
// terminating null, hence the explicit length. A missing property or a failed request gives an
// empty title, which waitDrawn() takes as a sign to ask again.
std::string ScreenWatch::title(xcb_window_t window) {
    auto* reply = xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, 0, window, netWmName_, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr);
    std::string name;
    if (reply) {
        name.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    xcb_get_property_value_length(reply));
        std::free(reply);
    }
    return name;
}

void ScreenWatch::handle(xcb_generic_event_t* event) {
    // Taken before any request, so the round trip in title() does not add to the recorded moment.
    const Clock::time_point now = Clock::now();
    // The top bit only marks events sent by another client. Errors arrive here as type 0 and match
    // no branch.
    const uint8_t type = event->response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        // Only the program's own top-level windows: the window manager's frames are
        // created as children of the root too, but never mapped with a title of the program.
        windows_[created->window] = Window{};
        // Once a window manager has moved the window into a frame, the root's selection no longer
        // reports its mapping, so the window is watched directly too. Both may report the same
        // mapping; the isMapped test keeps the first.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, created->window, XCB_CW_EVENT_MASK, &mask);
        // This level reports only when the damaged region stops being empty. The region is never
        // emptied here, so the first drawing is what gets reported.
        xcb_damage_create(connection_, xcb_generate_id(connection_), created->window,
                          XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
    } else if (type == XCB_MAP_NOTIFY) {
        auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        auto found = windows_.find(mapped->window);
        if (found != windows_.end() && !found->second.isMapped) {
            found->second.isMapped = true;
            found->second.mappedAt = now;
            found->second.title = title(mapped->window);
        }
    } else if (type == damageEvent_) {
        auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        auto found = windows_.find(damaged->drawable);
        if (found != windows_.end() && !found->second.isDrawn) {
            found->second.isDrawn = true;
            found->second.drawnAt = now;
        }
    }
}

// Handles the events that arrive before the deadline; false once it has passed.
bool ScreenWatch::pump(Clock::time_point deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        handle(event);
        std::free(event);
    }
    // A null event means either an empty queue or a broken connection.
    if (xcb_connection_has_error(connection_))
        throw std::runtime_error("lost the X display");
    const auto left =
        std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (left.count() <= 0)
        return false;
    // Adding one keeps a remainder under a millisecond from becoming a zero timeout and a busy
    // loop: 400 us waits 1 ms, while 12 ms is capped at 5.
    pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
    // A short wait at most, so that a caller can look at the process between events.
    ::poll(&fd, 1, static_cast<int>(std::min<long long>(left.count() / 1000 + 1, 5)));
    return true;
}

void ScreenWatch::waitUntil(Clock::time_point deadline) {
    while (pump(deadline)) {
    }
}

// Looks at the recorded windows before pumping, so one already drawn is returned at once, even
// after the deadline. Records outlast a time-out, so a caller can wait in short slices.
std::optional<xcb_window_t> ScreenWatch::waitDrawn(const std::string& title,
                                                   Clock::time_point deadline) {
    do {
        for (auto& [id, window] : windows_) {
            // Qt names a window before it maps it; read again in case the name came late.
            if (window.isMapped && window.title.empty())
                window.title = this->title(id);
            if (window.isMapped && window.isDrawn && window.title == title)
                return id;
        }
    } while (pump(deadline));
    return std::nullopt;
}

// The mapping is a flat table with perKeycode entries for each key. Only the first, unshifted
// entry is compared, so a symbol that needs Shift throws. With a minimum of 8 and 7 entries per
// key, a match at index 21 is row 3, keycode 11. Zero can mean "not found" because X keycodes
// start at 8.
xcb_keycode_t ScreenWatch::keycode(unsigned keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection_);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto* mapping = xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, count), nullptr);
    if (!mapping)
        throw std::runtime_error("no keyboard mapping");
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping);
    const int perKeycode = mapping->keysyms_per_keycode;
    xcb_keycode_t found = 0;
    for (int i = 0; i < count && !found; ++i)
        if (keysyms[i * perKeycode] == keysym)
            found = static_cast<xcb_keycode_t>(setup->min_keycode + i);
    std::free(mapping);
    if (!found)
        throw std::runtime_error("no key for keysym " + std::to_string(keysym));
    return found;
}

ScreenWatch::Clock::time_point ScreenWatch::press(const std::string& keys) {
    const bool alt = keys.rfind("alt+", 0) == 0;
    const xcb_keycode_t key = keycode(keysymOf(alt ? keys.substr(4) : keys));
    // Both lookups come before the first fake event, since either can throw and Alt must not be
    // left held down.
    const xcb_keycode_t altKey = alt ? keycode(kAltL) : 0;
    const auto fake = [this](uint8_t type, xcb_keycode_t code) {
        xcb_test_fake_input(connection_, type, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    };
    if (alt)
        fake(XCB_KEY_PRESS, altKey);
    fake(XCB_KEY_PRESS, key);
    fake(XCB_KEY_RELEASE, key);
    if (alt)
        fake(XCB_KEY_RELEASE, altKey);
    // Read before the flush, so that the time to deliver the keys counts towards what the caller
    // measures.
    const Clock::time_point sent = Clock::now();
    xcb_flush(connection_);
    return sent;
}

// Only sends the request and does not wait for the focus to change. Fake keys go to whichever
// window has the focus, so callers should let some time pass before press().
void ScreenWatch::activate(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = netActiveWindow_;
    message.data.data32[0] = 2; // from a pager: the window manager obeys it
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection_);
}
