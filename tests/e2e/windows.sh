# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: waiting on windows and reading them back.

# Prints the ids of the visible windows whose title is exactly TITLE.
windows_titled() {
    xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[].[*^$()+?{}|\\]/\\&/g')\$" 2>/dev/null || true
}

# How many visible windows have exactly TITLE.
count_titled() {
    windows_titled "$1" | grep -c . || true
}

# Runs COMMAND... every 50 ms until it succeeds, for 10 s at most.
poll() {
    local tries=0
    until "$@"; do
        tries=$((tries + 1))
        [ $tries -lt 200 ] || { echo "gave up waiting on: $*" >&2; return 1; }
        sleep 0.05
    done
}

at_least_titled() { [ "$(count_titled "$1")" -ge "$2" ]; }
at_most_titled() { [ "$(count_titled "$1")" -le "$2" ]; }

# Waits until COUNT (default 1) windows have exactly TITLE and prints the newest id.
wait_window() {
    poll at_least_titled "$1" "${2:-1}"
    windows_titled "$1" | tail -n 1
}

# Waits until no visible window has exactly TITLE, or no more than COUNT.
wait_gone() {
    poll at_most_titled "$1" "${2:-0}"
}

# "X Y WIDTH HEIGHT" of a window's client area on the screen.
client_geometry() {
    xwininfo -id "$1" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^  Width/ {w = $NF} /^  Height/ {h = $NF}
        END {print x, y, w, h}'
}

# Screenshots a window's client area into FILE.
shoot() {
    import -window "$1" "$2"
}

# "R G B" of the pixel at X Y of a screenshot.
pixel_at() {
    convert "$1" -crop "1x1+$2+$3" +repage -depth 8 txt:- |
        sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

focus_window() {
    xdotool windowactivate --sync "$1" >/dev/null 2>&1 || xdotool windowfocus --sync "$1"
}

# "LEFT RIGHT TOP BOTTOM" of the frame the window manager draws around a window.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,
}

# The client window on top of the window manager's stacking order, as a decimal id.
top_of_stacking() {
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ', ' '\n\n' | grep . |
        tail -n 1 | xargs printf '%d\n'
}

active_window() {
    xdotool getactivewindow 2>/dev/null || true
}

# "Y R G B" for every pixel of column X of a screenshot, top to bottom.
column_colours() {
    convert "$1" -crop "1x100000+$2+0" +repage -depth 8 txt:- |
        sed -n 's/^[0-9]*,\([0-9]*\): *(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3 \4/p'
}

# Succeeds when the whole window, frame included, stands centred on the screen within a
# pixel; the window manager's frame is known only once the window is mapped.
frame_centred() { # ID
    local x y w h left right top bottom screen_w screen_h
    read -r x y w h <<<"$(client_geometry "$1")"
    read -r left right top bottom <<<"$(frame_extents "$1")"
    [ -n "$bottom" ] || return 1
    read -r screen_w screen_h <<<"$(xdpyinfo | awk '/dimensions:/ {sub("x", " ", $2); print $2}')"
    local dx=$((2 * (x - left) + w + left + right - screen_w))
    local dy=$((2 * (y - top) + h + top + bottom - screen_h))
    [ ${dx#-} -le 2 ] && [ ${dy#-} -le 2 ]
}

# Opens a menu by its access key and chooses an item by its letter, once the menu is shown:
# a letter that comes before the menu opens goes to the window instead. Asks again, up to
# three times, when no window titled TITLE follows.  Usage: choose_menu_item alt+h a TITLE
choose_menu_item() {
    local tries waited
    for tries in 1 2 3; do
        xdotool key "$1"
        sleep 0.2
        xdotool key "$2"
        for waited in $(seq 1 40); do
            [ "$(count_titled "$3")" -ge 1 ] && return 0
            sleep 0.05
        done
        xdotool key Escape
    done
    return 1
}
