#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program on a desktop with a window manager: where the main window stands with
# its frame, how its frames draw, which button a key presses, and which window is on top
# and active after a message box.
# Usage: desktop_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"

velmora=$(realpath "$1")
source "$here/title.sh"
title=$VELMORA_TITLE

xsession_start
xsession_run "$velmora"
main=$(wait_window "$title")

# Centred with its frame; the client area keeps its size.
poll frame_centred "$main" || true
check_true "main window centred, frame included" frame_centred "$main"
read -r x y w h <<<"$(client_geometry "$main")"
check "main window client width" 424 "$w"
check_true "main window height (client 443 + menu bar)" test "$h" -gt 443 -a "$h" -lt 480

# The Control frame (4320, 0; 1935 x 3375 units = 288, 0; 129 x 225 px below the menu bar)
# and its Sell Gecko button (120, 240 inside it = 296, 16).
focus_window "$main"
wait_until "the main window drawn" painted "$main"
shot="$XSESSION_DIR/main.png"
shoot "$main" "$shot"
menu=$((h - 443))
background="192 192 255"
line=$(column_colours "$shot" 413 | awk -v from="$menu" -v bg="$background" \
    '!found && $1 >= from && ($2 " " $3 " " $4) != bg {print $1 - from; found = 1}')
# Down the middle of the button, clear of the caption: the line, background, then the button.
read -r below button_top <<<"$(column_colours "$shot" 360 | awk -v from="$menu" -v line="$line" \
    -v bg="$background" '!found && $1 >= from + line + 2 {
        if (($2 " " $3 " " $4) == bg) gap++; else {print gap + 0, $1 - from; found = 1} }')"
check "the Sell Gecko button's top edge, in client pixels" 16 "$button_top"
check_true "the frame's line ($line) above the button, background between" \
    test "${below:-0}" -ge 2 -a "${line:-99}" -lt 14
# The line runs through the caption "Control": its ink lies above and below the line.
read -r ink_top ink_bottom <<<"$(for column in $(seq 298 340); do column_colours "$shot" "$column"; done |
    awk -v from="$menu" -v line="$line" -v bg="$background" '
        $1 >= from && $1 < from + 16 && $1 != from + line && $1 != from + line + 1 &&
        ($2 " " $3 " " $4) != bg { y = $1 - from; if (top == "" || y < top) top = y; if (y > bottom) bottom = y }
        END {print top, bottom}')"
check_true "the caption's ink reaches above the line ($ink_top)" test "${ink_top:-99}" -lt "$line"
check_true "the caption's ink reaches below the line ($ink_bottom)" test "${ink_bottom:-0}" -gt "$((line + 1))"

# Enter on New Game's Cancel cancels: no game starts, so Buy Gecko stays off.
xdotool key F2
newgame=$(wait_window "New Game...")
focus_window "$newgame"
xdotool key Tab Tab Return
wait_gone "New Game..."
# Keys are handled in order: once F1's window shows, Alt+B has been handled.
focus_window "$main"
xdotool key alt+b F1
htp=$(wait_window "How to play...")
check "Enter on Cancel started no game" 0 "$(count_titled "Buy Gecko...")"
focus_window "$htp"
xdotool key Return
wait_gone "How to play..."

# Enter in the difficulty group starts the game.
focus_window "$main"
xdotool key F2
newgame=$(wait_window "New Game...")
focus_window "$newgame"
xdotool key Return
wait_gone "New Game..."

# A failed trade: the box belongs to the Buy dialog and looks plain.
focus_window "$main"
xdotool key alt+b
buy=$(wait_window "Buy Gecko...")
focus_window "$buy"
xdotool type --delay 20 x
xdotool key Return
box=$(wait_window "$title" 2)
check "the error box is transient for the Buy dialog" "$(printf '0x%x' "$buy")" \
    "$(xprop -id "$box" WM_TRANSIENT_FOR | sed -n 's/.*# //p')"
wait_until "the error box drawn" painted "$box"
shoot "$box" "$XSESSION_DIR/box.png"
check "no icon or colour in the error box" 0 \
    "$(convert "$XSESSION_DIR/box.png" -colorspace HSL -channel G -separate -format '%[fx:int(100*maxima)]' info:)"
# The text's dark rows, left of the OK button, form a single line.
box_width=$(identify -format '%w' "$XSESSION_DIR/box.png")
text_lines=$(for column in $(seq 10 4 $((box_width / 2))); do column_colours "$XSESSION_DIR/box.png" "$column"; done |
    awk '($2 + $3 + $4) < 300 {print $1}' | sort -n | uniq |
    awk 'NR == 1 || $1 > last + 3 {bands++} {last = $1} END {print bands + 0}')
check "the trade error on one line" 1 "$text_lines"

# Closing the box leaves the Buy dialog on top and active, the quantity and focus kept.
xdotool key Return
wait_gone "$title" 1
buy_on_top() { [ "$(top_of_stacking)" = "$buy" ] && [ "$(active_window)" = "$buy" ]; }
poll buy_on_top || true
check "the Buy dialog tops the stacking order after the error" "$buy" "$(top_of_stacking)"
check "the Buy dialog is the active window after the error" "$buy" "$(active_window)"
check "the typed quantity is kept" dark "$(quantity_box_ink "$buy")"
# No focus_window here: the keys go wherever the focus went back to.
xdotool key BackSpace
xdotool type --delay 20 12
xdotool key Return
wait_gone "Buy Gecko..."
check "the corrected quantity bought" 0 "$(count_titled "Buy Gecko...")"

check_exit_by_f9 "$main"

checks_summary
