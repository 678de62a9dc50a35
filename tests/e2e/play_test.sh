#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real program in a real X server with a window manager, by keys, and checks what
# a player would see: titles, places, sizes, pixels, window-manager properties, exit.
# Usage: play_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"

velmora=$(realpath "$1")
source "$here/title.sh"
title=$VELMORA_TITLE

net_wm_state() { xprop -id "$1" _NET_WM_STATE; }
motif_hints() { xprop -id "$1" _MOTIF_WM_HINTS | sed 's/.*= //'; }

xsession_start
xsession_run "$velmora"

main=$(wait_window "$title")
poll frame_centred "$main" || true
read -r x y w h <<<"$(client_geometry "$main")"
check "main window client width" 424 "$w"
[ "$h" -gt 443 ] && [ "$h" -lt 480 ] && check "main window height (client 443 + menu bar)" ok ok ||
    check "main window height (client 443 + menu bar)" "443..480" "$h"
# Centred with its frame: the frame's left and top, within a pixel.
read -r left right top bottom <<<"$(frame_extents "$main")"
check_near "main window frame centred" "$(((1024 - w - left - right) / 2)) $(((768 - h - top - bottom) / 2)) 0" \
    "$((x - left)) $((y - top)) 0" 1
check "main window on the task bar" "" "$(net_wm_state "$main" | grep -o SKIP_TASKBAR || true)"
check "main window asks for no functions, border and title only" "0x3, 0x0, 0xa, 0x0, 0x0" \
    "$(motif_hints "$main")"

# The harness presses the function keys as a player does, each alone, read back by xev:
# "KEY:STATE" for each key pressed. (A window mapped as the window manager starts may stay
# unmanaged; by now it has long started.)
keys=(F1 F2 F3 F4 F5 F6 F9)
xev -event keyboard -name velmora-keys >"$XSESSION_DIR/xev.log" 2>&1 &
XSESSION_PIDS+=($!)
released() { [ "$(grep -c '^KeyRelease' "$XSESSION_DIR/xev.log")" -ge "${#keys[@]}" ]; }
# Pressed only where xev has the focus: F9 would end the program.
if keys_window=$(wait_window velmora-keys) && focus_window "$keys_window"; then
    xdotool key "${keys[@]}"
    wait_until "xev to see ${#keys[@]} keys released" released || true
fi
pressed=$(grep -A 2 '^KeyPress' "$XSESSION_DIR/xev.log" |
    sed -n 's/.*state \(0x[0-9a-f]*\),.*keysym 0x[0-9a-f]*, \([^)]*\)).*/\2:\1/p')
check "function keys pressed alone" "$(printf '%s:0x0 ' "${keys[@]}")" "$(echo $pressed) "
kill "${XSESSION_PIDS[-1]}" 2>/dev/null || true
wait_gone velmora-keys

# Each window's client area (x y width height), by title, as tests/forms.table has it.
source "$here/forms.sh"
check_window() { # TITLE: place, no task-bar entry, no functions, cannot be moved; sets id
    id=$(wait_window "$1")
    check "$1 client area" "${form_place[$1]}" "$(client_geometry "$id")"
    check "$1 off the task bar" SKIP_TASKBAR "$(net_wm_state "$id" | grep -o SKIP_TASKBAR || true)"
    check "$1 asks for no functions" "0x3, 0x0, 0xa, 0x0, 0x0" "$(motif_hints "$id")"
    xdotool windowmove "$id" 5 5
    at_place() { [ "$(client_geometry "$2")" = "${form_place[$1]}" ]; }
    wait_undone "$1 back in its place" at_place "$1" "$id" || true
    check "$1 put back after a move request" "${form_place[$1]}" "$(client_geometry "$id")"
}

# The gradient behind each game dialog, read in a pixel column clear of every control:
# "column row:blue ...". Pixel row p shows band 2 * floor((15p + 1) / 2) in layout units.
declare -A gradient=(
    ["New Game..."]="340 0:255 121:128 242:1"
    ["Buy Gecko..."]="171 0:255 50:128 99:2"
    ["Sell Gecko..."]="212 0:255 54:128 107:2"
)
check_gradient() { # TITLE ID
    local shot="$XSESSION_DIR/gradient.png" column samples sample
    shoot "$2" "$shot"
    read -r column samples <<<"${gradient[$1]}"
    for sample in $samples; do
        check_near "$1 gradient at row ${sample%%:*}" "0 0 ${sample#*:}" \
            "$(pixel_at "$shot" "$column" "${sample%%:*}")" 1
    done
}

# Function keys without an enabled item do nothing. Keys are handled in order, so once F1's
# window shows, the four keys before it have been handled.
focus_window "$main"
for key in F3 F4 F5 F6 F1; do xdotool key "$key"; done
htp=$(wait_window "How to play...")
check "F3 to F6 open nothing" 2 "$(xdotool search --onlyvisible --name '.' | grep -c . || true)"
focus_window "$htp"
xdotool key Return
wait_gone "How to play..."

# New Game, its gradient, and Enter to start.
focus_window "$main"
xdotool key F2
check_window "New Game..."
newgame=$id
check_gradient "New Game..." "$newgame"
focus_window "$newgame"
xdotool key Return
wait_gone "New Game..."

# An empty quantity: the trade error box, titled with the application title.
focus_window "$main"
xdotool key alt+b
check_window "Buy Gecko..."
buy=$id
check_gradient "Buy Gecko..." "$buy"
focus_window "$buy"
xdotool key Return
box=$(wait_window "$title" 2)
check "the error box is a window of its own" 1 "$([ "$box" != "$main" ] && echo 1 || echo 0)"
focus_window "$box"
xdotool key Return
wait_gone "$title" 1
check "the Buy dialog stays open after the error" 1 "$(count_titled "Buy Gecko...")"

# A purchase of 12 closes the dialog and allows the end of the turn.
focus_window "$buy"
xdotool type --delay 20 12
xdotool key Return
wait_gone "Buy Gecko..."

# Alt+E ends the turn; with geckos left, Alt+S then opens the Sell dialog, once the turn has
# switched Sell on (keys are handled in order).
focus_window "$main"
xdotool key alt+e alt+s
check_window "Sell Gecko..."
sell=$id
check_gradient "Sell Gecko..." "$sell"
focus_window "$sell"
xdotool key Escape
wait_gone "Sell Gecko..."

# How to play hides on Enter; About closes on Enter.
focus_window "$main"
xdotool key F1
check_window "How to play..."
htp=$id
focus_window "$htp"
xdotool key Return
wait_gone "How to play..."
focus_window "$main"
choose_menu_item alt+h a "Maklumat $title"
check_window "Maklumat $title"
about=$id
focus_window "$about"
xdotool key Return
wait_gone "Maklumat $title"

# A close request from the window manager (Alt+F4 in openbox) acts as the cancel button.
focus_window "$main"
xdotool key alt+b
check_window "Buy Gecko..."
focus_window "$id"
xdotool type --delay 20 50
quantity_shows() { [ "$(quantity_box_ink "$1")" = "$2" ]; }
wait_until "the typed quantity shown" quantity_shows "$id" dark || true
check "the typed quantity shows" dark "$(quantity_box_ink "$id")"
xdotool key alt+F4
wait_gone "Buy Gecko..."
focus_window "$main"
xdotool key alt+b
check_window "Buy Gecko..."
# Until it is drawn, a new window is black, which reads as ink.
wait_until "the Buy dialog drawn with a blank quantity" quantity_shows "$id" blank || true
check "a closed Buy dialog loads afresh, its quantity empty" blank "$(quantity_box_ink "$id")"
focus_window "$id"
xdotool key Escape
wait_gone "Buy Gecko..."

# Minimising is undone, as the windows have no minimise button.
xdotool windowminimize "$main"
map_state() { xwininfo -id "$main" | awk '/Map State/ {print $NF}'; }
viewable() { [ "$(map_state)" = IsViewable ]; }
wait_undone "the main window shown again after a minimise request" viewable || true
check "main window stays shown after a minimise request" "IsViewable" "$(map_state)"

# The main window cannot be moved either.
read -r x y w h <<<"$(client_geometry "$main")"
xdotool windowmove "$main" 3 3
main_back() { [ "$(client_geometry "$main")" = "$x $y $w $h" ]; }
wait_undone "the main window back in its place" main_back || true
check "main window put back after a move request" "$x $y $w $h" "$(client_geometry "$main")"

# F9 ends the program at once, with status 0 and no window left.
check_exit_by_f9 "$main"
check "windows left after F9" "" "$(windows_titled "$title")"

checks_summary
