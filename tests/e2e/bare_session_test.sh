#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in an X session with no window manager: the main window has the keyboard
# focus from the start, each dialog takes it when it opens and gives it back when it closes.
# Then the desktop's scale, which no theme setting may undo: Xft.dpi 144 and
# QT_SCALE_FACTOR=2 grow the window by 1.5 and 2, also with a desktop theme set.
# Usage: bare_session_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"
source "$here/title.sh"

velmora=$(realpath "$1")
title=$VELMORA_TITLE

xsession_start none
focused() { xdotool getwindowfocus 2>/dev/null || true; }
has_focus() { [ "$(focused)" = "$1" ]; }

xsession_run "$velmora"
main=$(wait_window "$title")
poll has_focus "$main" || true
check "the main window has the focus at start" "$main" "$(focused)"

# No focus_window below: the keys go wherever the program put the focus.
xdotool key F2
newgame=$(wait_window "New Game...")
poll has_focus "$newgame" || true
check "New Game has the focus when it opens" "$newgame" "$(focused)"
xdotool key Return
wait_gone "New Game..."
poll has_focus "$main" || true
check "the main window has the focus back" "$main" "$(focused)"
xdotool key alt+b
buy=$(wait_window "Buy Gecko...")
check "Enter in New Game started a game: Buy Gecko opens" 1 "$(count_titled "Buy Gecko...")"
poll has_focus "$buy" || true
check "Buy Gecko has the focus when it opens" "$buy" "$(focused)"
xdotool key Escape
wait_gone "Buy Gecko..."
poll has_focus "$main" || true
xdotool key F9
wait_process_gone "$XSESSION_APP_PID" "the program after F9" || true

# The client area is 424 pixels wide at 96 DPI.
client_width() { client_geometry "$1" | cut -d' ' -f3; }
scaled_width() { # EXPECTED ENVIRONMENT...
    local expected=$1
    shift
    xsession_run env "$@" "$velmora"
    local id
    id=$(wait_window "$title")
    check "client width with $*" "$expected" "$(client_width "$id")"
    kill "$XSESSION_APP_PID"
    wait "$XSESSION_APP_PID" 2>/dev/null || true
    wait_gone "$title"
}
echo "Xft.dpi: 144" | xrdb -merge
scaled_width 636 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark
echo "Xft.dpi: 96" | xrdb -merge
scaled_width 848 QT_SCALE_FACTOR=2 QT_QPA_PLATFORMTHEME=qt6ct

checks_summary
