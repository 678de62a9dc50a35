#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts that cannot show the game's windows, against a real X server: each ends with its one
# line on stderr and status 1, never a signal or a core; the time to the line is printed.
# A screen the display has still starts the game. Usage: start_faults_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/start.sh"
source "$here/checks.sh"

velmora=$(realpath "$1")
xsession_start none
# No core file from a crash that should not happen.
ulimit -c 0

# The line for a platform plugin that is not there, as a pattern.
no_plugin() { # NAME
    printf 'velmora: Qt has no platform plugin "%s" \\(it has %s\\); the game needs X11 or XWayland: QT_QPA_PLATFORM=xcb' \
        "$1" '[^)]*'
}

# Qt 6.11 ships its Wayland plugin with its Wayland client library, so it may be there: then
# it is found and cannot start, else it is missing.
if [ -e "$(qtpaths6 --plugin-dir 2>/dev/null)/platforms/libqwayland.so" ]; then
    wayland_row="Wayland asked for, none there|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmora-none|velmora: Qt's platform \"wayland\" cannot start: .+"
else
    wayland_row="Wayland asked for, its plugin missing|QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=velmora-none|$(no_plugin wayland)"
fi

# Row: description | environment (a space between assignments; DISPLAY is the session's
# unless set) | pattern the whole of stderr matches
rows=(
    "a negative screen number|DISPLAY=$DISPLAY.-1|velmora: the X display \"$DISPLAY.-1\" has no screen -1"
    "a screen number the server lacks|DISPLAY=$DISPLAY.7|velmora: the X display \"$DISPLAY.7\" has no screen 7"
    "the first screen past the last|DISPLAY=$DISPLAY.1|velmora: the X display \"$DISPLAY.1\" has no screen 1"
    "Wayland without X|-DISPLAY WAYLAND_DISPLAY=velmora-none|velmora: the game needs X11 or XWayland, and this Wayland session has no X display \\(DISPLAY is not set\\)"
    "$wayland_row"
    "an unknown platform|QT_QPA_PLATFORM=bogus|$(no_plugin bogus)"
    "a framebuffer platform with no framebuffer|QT_QPA_PLATFORM=linuxfb:fb=/nonexistent|velmora: Qt's platform \"linuxfb:fb=/nonexistent\" has no screen to show the game on"
)
# Where a graphics device is there, eglfs may well start.
compgen -G '/dev/dri/card*' >/dev/null ||
    rows+=("an EGL platform with no device|QT_QPA_PLATFORM=eglfs|velmora: Qt's platform \"eglfs\" cannot start: .+")
for row in "${rows[@]}"; do
    IFS='|' read -r what assignments pattern <<<"$row"
    environment=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY)
    for assignment in $assignments; do
        case $assignment in
        -*) environment+=(-u "${assignment#-}") ;;
        *) environment+=("$assignment") ;;
        esac
    done
    # Qt's framebuffer and EGL platforms open their input handlers before they fail, and free
    # nothing when the game then ends at once.
    case $what in
    *framebuffer* | *EGL*) [ -z "${VELMORA_SANITIZED:-}" ] ||
        environment+=("ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0") ;;
    esac
    # Far beyond a few seconds: only a hang fails here.
    start=$(date +%s%N)
    status=0
    timeout -s KILL 60 "${environment[@]}" "$velmora" >"$XSESSION_DIR/out" 2>"$XSESSION_DIR/err" ||
        status=$?
    elapsed=$((($(date +%s%N) - start) / 1000000))
    echo "$what: status $status after $elapsed ms: $(head -c 200 "$XSESSION_DIR/err")"
    check "$what: exit status" 1 "$status"
    check "$what: one line on stderr" 1 "$(wc -l <"$XSESSION_DIR/err")"
    check "$what: nothing on stdout" 0 "$(wc -c <"$XSESSION_DIR/out")"
    check_true "$what: the line says why" grep -qxE "$pattern" "$XSESSION_DIR/err"
done

# The checks turn nothing good away: the display's own screen, and X11 asked for by name.
for display in "$DISPLAY.0" "$DISPLAY"; do
    status=$(start_and_quit env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY="$display" \
        "$velmora") || status="no window"
    check "screen $display with xcb named: the game starts and ends at F9" 0 "$status"
    check "screen $display: nothing said" 0 "$(wc -c <"$XSESSION_DIR/app.log")"
done
checks_summary
