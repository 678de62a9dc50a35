#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a game of the real program by keys with Debian's Orca listening, in an X server,
# session bus and accessibility bus of the test's own, and checks what Orca speaks (read
# from its debug log) against what the program then shows.
# Usage: orca_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/title.sh"

if [ "${1:-}" = --in-session ]; then
    # Inside dbus-run-session: the accessibility bus, Orca, the program, the player.
    source "$here/windows.sh"
    velmora=$2
    log="$XSESSION_DIR/orca.log"
    pids=()
    descendants() {
        local child
        for child in $(pgrep -P "$1"); do
            echo "$child"
            descendants "$child"
        done
    }
    # Orca ignores SIGTERM while it is busy. The buses' daemons are no children of this
    # shell: their ids go to the outer script, which waits until they are gone.
    stop() {
        local pid
        if [ -n "${orca:-}" ]; then
            for pid in $(descendants "$orca") "$orca"; do kill -KILL "$pid" 2>/dev/null || true; done
        fi
        descendants "$launcher" >>"$XSESSION_DIR/bus.pids"
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
        for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    }
    trap stop EXIT
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus |
        awk '/uint32/ {print $2}' >>"$XSESSION_DIR/bus.pids"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$XSESSION_DIR/at-spi.log" 2>&1 &
    launcher=$!
    pids+=("$launcher")
    bus_up() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q true
    }
    poll bus_up
    # Orca's settings and caches stay in the session's home, its speech goes to the log.
    GSETTINGS_BACKEND=memory /usr/bin/python3 "$here/orca_launcher.py" "$log" \
        >"$XSESSION_DIR/orca.out" 2>&1 &
    orca=$!
    pids+=("$orca")
    # The program starts once Orca listens, so that Orca sees its window open.
    waited=0
    until grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; do
        kill -0 "$orca" 2>/dev/null || { cat "$XSESSION_DIR/orca.out" >&2; exit 1; }
        sleep 0.1
        waited=$((waited + 1))
        [ $waited -lt 600 ] || { echo "Orca did not start listening" >&2; exit 1; }
    done
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$velmora" >"$XSESSION_DIR/app.log" 2>&1 &
    app=$!
    pids+=("$app")
    main=$(wait_window "$VELMORA_TITLE")
    status=0
    /usr/bin/python3 "$here/orca_play.py" "$main" "$log" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "--- what Orca said:" >&2
        sed -n "s/^[0-9:.]* - SPEECH OUTPUT: \(.*\) \?\[\?{'established.*/\1/p" "$log" |
            tail -n 60 >&2
        echo "--- the program's output:" >&2
        tail -n 20 "$XSESSION_DIR/app.log" >&2
    fi
    exit "$status"
fi

source "$here/xsession.sh"
velmora=$(realpath "$1")
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher xdotool /usr/bin/orca; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (run scripts/setup)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import importlib.util as u; assert u.find_spec("pyatspi") and u.find_spec("orca")' ||
    { echo "missing: python3-pyatspi or orca (run scripts/setup)" >&2; exit 1; }
xsession_start
export XSESSION_DIR XDG_DATA_HOME="$HOME/.local/share"
status=0
dbus-run-session -- bash "$here/orca_test.sh" --in-session "$velmora" \
    2> >(grep -v 'Failed to set fd limit' >&2) || status=$?

# The bus daemons end once their buses close; stop any that has not.
alive() {
    local pid
    for pid in $(cat "$XSESSION_DIR/bus.pids" 2>/dev/null); do
        ! kill -0 "$pid" 2>/dev/null || return 0
    done
    return 1
}
tries=0
while alive && [ $tries -lt 100 ]; do
    sleep 0.05
    tries=$((tries + 1))
done
for pid in $(cat "$XSESSION_DIR/bus.pids" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
exit "$status"
