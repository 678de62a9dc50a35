#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under one window manager while the screen shrinks and grows again, as a
# laptop unplugged from its monitor and plugged in again: after each change every window's
# frame is on the screen (whole where it fits, else its top-left corner), and back on the
# full screen every window is at the place it had at the start.
# Usage: screen_changes_test.sh PATH_TO_VELMORA WINDOW_MANAGER
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"
source "$here/title.sh"

velmora=$(realpath "$1")
wm=$2
skip_without_x11_mutter "$wm" "takes its screen from mutter's monitors: no RandR mode can change it"
# Xvfb changes its screen's size through RandR only within the size it started with: it
# starts at the largest size of the test, and the smaller ones are modes added to it.
xsession_start "$wm"
full=$(xdpyinfo | awk '/dimensions:/ {print $2}')
for size in 640x480 320x240; do
    w=${size%x*} h=${size#*x}
    xrandr --newmode "$size" 0 "$w" "$w" "$w" "$w" "$h" "$h" "$h" "$h"
    xrandr --addmode screen "$size"
done

screen_size() { xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}'; }

# Succeeds when the window's frame is whole on the screen; a frame larger than the screen
# starts at its edge, so that as much of it shows as can, title bar and menus first.
frame_on_screen() { # ID
    local x y w h left right top bottom sw sh
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    read -r sw sh <<<"$(screen_size)"
    local fx=$((x - ${left:-0})) fy=$((y - ${top:-0}))
    local fw=$((w + ${left:-0} + ${right:-0})) fh=$((h + ${top:-0} + ${bottom:-0}))
    [ $fx -ge 0 ] && [ $fy -ge 0 ] || return 1
    if [ $fw -gt "$sw" ]; then [ $fx -eq 0 ]; else [ $((fx + fw)) -le "$sw" ]; fi || return 1
    if [ $fh -gt "$sh" ]; then [ $fy -eq 0 ]; else [ $((fy + fh)) -le "$sh" ]; fi
}

all_on_screen() {
    local id
    for id in "$@"; do frame_on_screen "$id" || return 1; done
}

at_place() { [ "$(client_geometry "$1")" = "$2" ]; }

describe() { # ID...
    local id
    for id in "$@"; do
        echo "    $(xprop -id "$id" WM_NAME | sed 's/.*= //'): client $(client_geometry "$id"), frame $(frame_extents "$id")"
    done
}

# Each window at its place, framed, before the screen changes.
start_main_and_new_game "$velmora"

for size in 640x480 320x240 640x480 "$full"; do
    xrandr --output screen --mode "$size"
    wait_until "the screen at $size" [ "$(screen_size | tr ' ' x)" = "$size" ]
    wait_until "every frame on the $size screen" all_on_screen "${windows[@]}" || true
    # Whatever the window manager does afterwards must keep them there.
    sleep 1
    if ! check_true "$size: every frame on the screen" all_on_screen "${windows[@]}"; then :; fi
    all_on_screen "${windows[@]}" || describe "${windows[@]}" >&2
done
for id in "${windows[@]}"; do
    wait_until "window $id back at ${start[$id]}" at_place "$id" "${start[$id]}" || true
    check "back on the full screen: window $id at its place" "${start[$id]}" "$(client_geometry "$id")"
done

# The game still answers: New Game closes by its cancel key, F9 ends the program.
focus_window "$newgame"
xdotool key Escape
wait_gone "New Game..."
check_exit_by_f9 "$main"
checks_summary
