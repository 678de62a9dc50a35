#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays whole games of the real program by keys, in its own X server, session bus and
# accessibility bus, and reads every value back through AT-SPI as a screen reader does.
# Usage: screen_reader_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/title.sh"
title=$VELMORA_TITLE

if [ "${1:-}" = --in-session ]; then
    # Inside dbus-run-session: the accessibility bus, the program, the player.
    source "$here/windows.sh"
    velmora=$2
    source "$here/accessibility_bus.sh"
    trap a11y_stop EXIT
    a11y_bus_start
    # A sanitizer build names the frames of a leak inside Qt only with the slow unwinder;
    # tests/sanitizers/lsan.supp needs them to tell Qt's key-event copies from the game's.
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0:malloc_context_size=12" \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$velmora" >"$XSESSION_DIR/app.log" 2>&1 &
    app=$!
    A11Y_PIDS+=("$app")
    main=$(wait_window "$title")
    status=0
    /usr/bin/python3 "$here/screen_reader_play.py" "$main" || status=$?
    if [ "$status" -eq 0 ]; then
        # The player ends with F9, which ends the program with status 0.
        wait_process_gone "$app" "the program after F9" || true
        wait "$app" || status=$?
        [ "$status" -eq 0 ] || echo "FAIL: exit status after F9: $status" >&2
    fi
    # What the program said (a sanitizer's report, Qt's warnings) is part of a failure.
    [ "$status" -eq 0 ] || sed 's/^/    velmora: /' "$XSESSION_DIR/app.log" >&2
    exit "$status"
fi

source "$here/xsession.sh"
velmora=$(realpath "$1")
for tool in dbus-run-session /usr/libexec/at-spi-bus-launcher xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool (run scripts/setup)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' || { echo "missing: python3-pyatspi" >&2; exit 1; }
xsession_start
source "$here/accessibility_bus.sh"
a11y_session "$here/screen_reader_test.sh" "$velmora"
