# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts that read the program as a screen reader does, after
# xsession.sh: a session bus and an accessibility bus of the test's own, torn down with it.
# The buses' daemons are no children of the test's shells: their ids are kept in
# $XSESSION_DIR/bus.pids, and the outer shell waits until they are gone.

# Outside the session: runs `bash SCRIPT --in-session ARGS...` inside a session bus of its own
# and returns its status once the bus daemons have ended.  Usage: a11y_session SCRIPT ARGS...
a11y_session() {
    local script=$1 status=0 tries=0 pid
    shift
    export XSESSION_DIR
    dbus-run-session -- bash "$script" --in-session "$@" \
        2> >(grep -v 'Failed to set fd limit' >&2) || status=$?
    while a11y_daemons_alive && [ $tries -lt 100 ]; do
        sleep 0.05
        tries=$((tries + 1))
    done
    for pid in $(cat "$XSESSION_DIR/bus.pids" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
    return "$status"
}
a11y_daemons_alive() {
    local pid
    for pid in $(cat "$XSESSION_DIR/bus.pids" 2>/dev/null); do
        ! kill -0 "$pid" 2>/dev/null || return 0
    done
    return 1
}

# Inside the session (windows.sh sourced): the processes the test started, ended by a11y_stop.
A11Y_PIDS=()
a11y_descendants() {
    local child
    for child in $(pgrep -P "$1"); do
        echo "$child"
        a11y_descendants "$child"
    done
}

# Starts the accessibility bus and waits until it has its name on the session bus.
a11y_bus_start() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus |
        awk '/uint32/ {print $2}' >>"$XSESSION_DIR/bus.pids"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XSESSION_DIR/at-spi.log" 2>&1 &
    A11Y_LAUNCHER=$!
    A11Y_PIDS+=("$A11Y_LAUNCHER")
    poll a11y_bus_up
}
# Asking org.a11y.Bus itself would have the session bus start a second launcher.
a11y_bus_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
}

# Ends what the test started; the bus daemons the launcher started are left to the outer shell.
a11y_stop() {
    local pid
    [ -z "${A11Y_LAUNCHER:-}" ] || a11y_descendants "$A11Y_LAUNCHER" >>"$XSESSION_DIR/bus.pids"
    for pid in "${A11Y_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${A11Y_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
}
