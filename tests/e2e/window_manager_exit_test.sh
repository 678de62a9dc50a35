#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program when its window manager exits and another one starts: every window keeps
# its place, and the program writes nothing outside the temporary folder, not even the
# runtime folder its environment names but that does not exist (Qt would make it).
# Usage: window_manager_exit_test.sh PATH_TO_VELMORA WINDOW_MANAGER
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"
source "$here/title.sh"

velmora=$(realpath "$1")
wm=$2
skip_without_x11_mutter "$wm" "ends with mutter, and the program with it"
xsession_start "$wm"
wm_pid=${XSESSION_PIDS[-1]}

# The program's own home and temporary folder, apart from the window manager's.
app_home="$XSESSION_DIR/app-home" app_tmp="$XSESSION_DIR/app-tmp"
mkdir -p "$app_home" "$app_tmp"
start_main_and_new_game env -u XDG_CONFIG_HOME -u XDG_CACHE_HOME -u XDG_DATA_HOME \
    HOME="$app_home" TMPDIR="$app_tmp" XDG_RUNTIME_DIR="$XSESSION_DIR/no-runtime" "$velmora"

at_place() { [ "$(client_geometry "$1")" = "$2" ]; }
all_at_place() {
    local id
    for id in "${windows[@]}"; do at_place "$id" "${start[$id]}" || return 1; done
}
# The windows may move before they come back: each change is awaited, then a second
# lets a late move show.
check_places() { # WHEN
    wait_until "every window at its place $1" all_at_place || true
    sleep 1
    local id
    for id in "${windows[@]}"; do
        check "$1: window $id at its place" "${start[$id]}" "$(client_geometry "$id")"
    done
}

kill "$wm_pid"
wait "$wm_pid" 2>/dev/null || true
check_places "once $wm has exited"

openbox >"$XSESSION_DIR/openbox-after.log" 2>&1 &
XSESSION_PIDS+=($!)
wait_until "openbox managing the screen" frame_extents "$main" >/dev/null || true
check_places "once openbox manages the windows"

focus_window "$newgame"
xdotool key Escape
wait_gone "New Game..."
check_exit_by_f9 "$main"

check "nothing in the program's home" "" "$(find "$app_home" -mindepth 1)"
check "the runtime folder named but missing is not made" no \
    "$([ -e "$XSESSION_DIR/no-runtime" ] && echo yes || echo no)"
# Qt's own runtime folder, in the temporary folder, is all that may be left (Qt 6.4 makes it
# at the start, newer Qt only when something asks for it).
check "nothing but Qt's runtime folder in the temporary folder" "" \
    "$(find "$app_tmp" -mindepth 1 ! -path "$app_tmp/runtime-$(id -un)")"
checks_summary
