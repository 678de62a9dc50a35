# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: waiting on windows and reading them back.

# Prints the ids of the visible windows whose title is exactly TITLE, frames aside.
windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[].[*^$()+?{}|\\]/\\&/g')\$" 2>/dev/null); do
        [ -n "${XSESSION_FRAMES_CLASS:-}" ] &&
            xprop -id "$id" WM_CLASS 2>/dev/null | grep -qF "\"$XSESSION_FRAMES_CLASS\"" && continue
        echo "$id"
    done
}

# How many visible windows have exactly TITLE.
count_titled() {
    windows_titled "$1" | grep -c . || true
}

# How long any wait lasts before it fails: long enough for a machine busy with other work,
# and a wait ends as soon as its condition holds, so a steady run never waits it out.
E2E_WAIT_SECONDS=${E2E_WAIT_SECONDS:-60}

# Runs COMMAND... every 50 ms until it succeeds; after E2E_WAIT_SECONDS says on stderr what
# it waited for (DESCRIPTION) and fails.
wait_until() { # DESCRIPTION COMMAND...
    local what=$1 deadline=$((SECONDS + E2E_WAIT_SECONDS))
    shift
    until "$@"; do
        if [ $SECONDS -ge $deadline ]; then
            echo "gave up after $E2E_WAIT_SECONDS s waiting for $what" >&2
            return 1
        fi
        sleep 0.05
    done
}

# wait_until, with the command itself as the description.
poll() {
    wait_until "$*" "$@"
}

# After a request that the program undoes (a move, a minimise): COMMAND... holds before the
# request and again once it is undone. The window manager acts on the request some time
# after it is sent, so a check made at once could pass before it acted: wait first for
# COMMAND to fail (the request acted on), or a few seconds where the program undid it
# quicker than the poll could see, then for COMMAND to hold again.
wait_undone() { # DESCRIPTION COMMAND...
    local what=$1
    shift
    acted_on() { ! "$@"; }
    E2E_WAIT_SECONDS=5 wait_until "$what: acted on" acted_on "$@" 2>/dev/null || true
    wait_until "$what" "$@"
}

at_least_titled() { [ "$(count_titled "$1")" -ge "$2" ]; }
at_most_titled() { [ "$(count_titled "$1")" -le "$2" ]; }

# Waits until COUNT (default 1) windows have exactly TITLE and prints the newest id.
wait_window() {
    wait_until "${2:-1} window(s) titled '$1'" at_least_titled "$1" "${2:-1}"
    windows_titled "$1" | tail -n 1
}

# Waits until no visible window has exactly TITLE, or no more than COUNT.
wait_gone() {
    wait_until "no more than ${2:-0} window(s) titled '$1'" at_most_titled "$1" "${2:-0}"
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Waits until a process has ended; after the deadline says so, ends it and fails.
wait_process_gone() { # PID DESCRIPTION
    wait_until "$2 to end (process $1)" process_gone "$1" || { kill "$1" 2>/dev/null; return 1; }
}

# F9 in the main window ends the program, with status 0 (checks.sh's check).
check_exit_by_f9() { # MAIN_WINDOW
    local status=0
    focus_window "$1"
    xdotool key F9
    wait_process_gone "$XSESSION_APP_PID" "the program after F9" || true
    wait "$XSESSION_APP_PID" || status=$?
    check "exit status after F9" 0 "$status"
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

# "R G B" of the pixel at X Y of a screenshot. A grey picture is read as colour: ImageMagick 7
# (Debian 13 on) writes a grey pixel as one value.
pixel_at() {
    convert "$1" -crop "1x1+$2+$3" +repage -set colorspace sRGB -type TrueColor -depth 8 txt:- |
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

# "Y R G B" for every pixel of column X of a screenshot, top to bottom, a grey one as colour.
column_colours() {
    convert "$1" -crop "1x100000+$2+0" +repage -set colorspace sRGB -type TrueColor -depth 8 \
        txt:- |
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

# Succeeds while a menu of the program is open: one of its windows is shown unmanaged
# (override-redirect), as Qt shows a menu's pop-up. Not by the window type: Qt writes
# _NET_WM_WINDOW_TYPE_POPUP_MENU when it maps a pop-up first and NORMAL when it maps it
# again, so a menu opened a second time would not count.
menu_shown() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^velmora$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}

# Opens a menu by its access key and, once it shows, chooses an item by its letter (a
# letter sent before would go to the window behind). Usage: choose_menu_item alt+h a TITLE
# waits for a window titled TITLE too.
choose_menu_item() {
    xdotool key "$1"
    wait_until "the menu of $1 shown" menu_shown || return 1
    xdotool key "$2"
    wait_window "$3" >/dev/null
}

# Succeeds once window ID shows painted pixels: a window that is mapped but not yet drawn
# is black in a screenshot.
painted() { # ID
    local shot="$XSESSION_DIR/painted.png"
    import -window "$1" "$shot" 2>/dev/null &&
        [ "$(convert "$shot" -format '%[fx:int(255*maxima)]' info:)" -gt 0 ]
}

# Starts COMMAND... in the session, opens New Game by F2 and waits until both windows stand
# framed at their places; sets main and newgame to their ids, windows to both, and start to
# each one's client geometry then.
start_main_and_new_game() {
    xdotool mousemove 0 0
    xsession_run "$@"
    main=$(wait_window "$VELMORA_TITLE")
    poll frame_centred "$main" || true
    focus_window "$main"
    xdotool key F2
    newgame=$(wait_window "New Game...")
    poll frame_extents "$newgame" >/dev/null
    sleep 0.5
    windows=("$main" "$newgame")
    declare -gA start
    local id
    for id in "${windows[@]}"; do start[$id]=$(client_geometry "$id"); done
}
