#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under one window manager: every dialog and information window is a
# dialog transient for the main window, is offered no minimise, maximise, move or resize
# where the window manager honours the program's hints, comes back when minimised and
# returns to its place when moved, and stays above the main window when the player clicks
# the main window, which takes the click.
# Usage: window_managers_test.sh PATH_TO_VELMORA WINDOW_MANAGER [SCREENSHOT_DIR]
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"

velmora=$(realpath "$1")
wm=$2
shots=${3:-}
source "$here/title.sh"
title=$VELMORA_TITLE
[ -z "$shots" ] || { rm -rf "$shots" && mkdir -p "$shots"; }

xsession_start "$wm"
xdotool mousemove 1023 767
xsession_run "$velmora"
main=$(wait_window "$title")
poll frame_centred "$main" || true
check_true "main window: its frame centred on the screen" frame_centred "$main"
main_hex=$(printf '0x%x' "$main")

property() { xprop -id "$1" "$2" | sed -n 's/^[^=#]*[=#] *//p'; }

viewable() { xwininfo -id "$1" | grep -q 'Map State: IsViewable'; }

at_place() { [ "$(client_geometry "$1")" = "$2" ]; }

shown() { viewable "$1" && ! property "$1" _NET_WM_STATE | grep -q HIDDEN; }


# The point of the main window's client area 20 pixels in from its bottom-right corner,
# which no dialog covers.
main_click_point() {
    local x y w h
    read -r x y w h <<<"$(client_geometry "$main")"
    echo "$((x + w - 20)) $((y + h - 20))"
}

# Checks everything about the window titled TITLE, then closes it by KEY.
check_owned_window() { # TITLE NAME KEY
    local id name=$2 place
    id=$(wait_window "$1")
    check "$name: transient for the main window" "$main_hex" "$(property "$id" WM_TRANSIENT_FOR)"
    check "$name: typed as a dialog" _NET_WM_WINDOW_TYPE_DIALOG \
        "$(property "$id" _NET_WM_WINDOW_TYPE | cut -d, -f1)"
    local actions
    actions=$(property "$id" _NET_WM_ALLOWED_ACTIONS)
    case $wm in
    mutter | metacity | fluxbox | xfwm4)
        # These honour the hints: nothing that would change the window's frame is offered.
        local action
        for action in MINIMIZE MAXIMIZE_HORZ MAXIMIZE_VERT MOVE RESIZE; do
            check "$name: $wm offers no $action" no \
                "$(grep -q "_NET_WM_ACTION_$action\b" <<<"$actions" && echo yes || echo no)"
        done
        ;;
    esac
    # mutter's own Xwayland has no root window to read: the dialog alone there.
    [ -z "$shots" ] || { sleep 0.3 && import -window root "$shots/$wm-$name.png" 2>/dev/null ||
        import -window "$id" "$shots/$wm-$name.png"; }

    place=$(client_geometry "$id")
    # A minimise request comes back at once, and a move request returns to the place.
    xdotool windowminimize "$id"
    wait_undone "$name shown again after a minimise request" shown "$id" || true
    check_true "$name: back and not hidden after a minimise request" shown "$id"
    xdotool windowmove "$id" 40 40
    wait_undone "$name back at its place after a move request" at_place "$id" "$place" || true
    check "$name: back at its place after a move request" "$place" "$(client_geometry "$id")"

    # A click on the main window goes to it, and the dialog stays above it.
    read -r click_x click_y <<<"$(main_click_point)"
    xdotool mousemove "$click_x" "$click_y" click 1
    sleep 0.3
    main_active() { [ "$(active_window)" = "$main" ]; }
    poll main_active || true
    check "$name: the main window takes the click" "$main" "$(active_window)"
    check "$name: stays above the main window after the click" "$id" "$(top_of_stacking)"
    xdotool mousemove 1023 767

    focus_window "$id"
    xdotool key "$3"
    wait_gone "$1"
}

# openbox offers a close request whatever the hints (Alt+F4 in its default keys): it must
# press the window's cancel button, and Exit on the main window. The others offer none.
cancel_key=Escape exit_key=F9
[ "$wm" != openbox ] || cancel_key=alt+F4 exit_key=alt+F4

focus_window "$main"
xdotool key F2
check_owned_window "New Game..." new-game "$cancel_key"


# Enter in New Game starts a game: Buy Gecko opens.
focus_window "$main"
xdotool key F2
newgame=$(wait_window "New Game...")
focus_window "$newgame"
xdotool key Return
wait_gone "New Game..."
focus_window "$main"
xdotool key alt+b
check_owned_window "Buy Gecko..." buy-gecko "$cancel_key"

focus_window "$main"
xdotool key alt+b
buy=$(wait_window "Buy Gecko...")
focus_window "$buy"
xdotool type --delay 20 12
xdotool key Return
wait_gone "Buy Gecko..."
# Keys are handled in order: Alt+S follows once the turn has switched Sell on.
focus_window "$main"
xdotool key alt+e alt+s
check_owned_window "Sell Gecko..." sell-gecko "$cancel_key"

focus_window "$main"
xdotool key F1
check_owned_window "How to play..." how-to-play Return

focus_window "$main"
choose_menu_item alt+h a "Maklumat $title"
check_owned_window "Maklumat $title" about Return

focus_window "$main"
xdotool key "$exit_key"
status=0
wait_process_gone "$XSESSION_APP_PID" "the program after $exit_key" || true
wait "$XSESSION_APP_PID" || status=$?
check "exit status after $exit_key" 0 "$status"

checks_summary
