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
    source "$here/accessibility_bus.sh"
    # Orca ignores SIGTERM while it is busy: it and what it started end by SIGKILL.
    stop() {
        local pid
        if [ -n "${orca:-}" ]; then
            for pid in $(a11y_descendants "$orca") "$orca"; do kill -KILL "$pid" 2>/dev/null || true; done
        fi
        a11y_stop
    }
    trap stop EXIT
    a11y_bus_start
    # Orca's settings and caches stay in the session's home, its speech goes to the log.
    GSETTINGS_BACKEND=memory /usr/bin/python3 "$here/orca_launcher.py" "$log" \
        >"$XSESSION_DIR/orca.out" 2>&1 &
    orca=$!
    A11Y_PIDS+=("$orca")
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
    A11Y_PIDS+=("$app")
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
export XDG_DATA_HOME="$HOME/.local/share"
source "$here/accessibility_bus.sh"
a11y_session "$here/orca_test.sh" "$velmora"
