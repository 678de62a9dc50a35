#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in a session that offers Wayland and X11: unless the player chose a Qt
# platform, it asks for X11 and says so once on stderr. The Wayland socket named here does not
# exist, so the window can only come up on X11. Usage: platform_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/start.sh"

velmora=$(realpath "$1")
failures=0
xsession_start

# Row: description | QT_QPA_PLATFORM ("-" for unset) | WAYLAND_DISPLAY ("-" for unset) | lines
rows=(
    "Wayland and X11, no choice: X11 with one line of why|-|velmora-none|1"
    "Wayland and X11, the player chose xcb: nothing said|xcb|velmora-none|0"
    "Wayland and X11, empty QT_QPA_PLATFORM counts as no choice||velmora-none|1"
    "X11 alone: nothing said|-|-|0"
)
for row in "${rows[@]}"; do
    IFS='|' read -r what platform wayland lines <<<"$row"
    environment=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY XDG_SESSION_TYPE=wayland)
    [ "$platform" = - ] || environment+=("QT_QPA_PLATFORM=$platform")
    [ "$wayland" = - ] || environment+=("WAYLAND_DISPLAY=$wayland")
    status=$(start_and_quit "${environment[@]}" "$velmora") || status="no window"
    said=$(grep -c 'using X11 (XWayland)' "$XSESSION_DIR/app.log" || true)
    if [ "$status" != 0 ] || [ "$said" != "$lines" ]; then
        failures=$((failures + 1))
        echo "FAIL: $what: exit status $status, $said lines of why (expected 0 and $lines)" >&2
        sed 's/^/    /' "$XSESSION_DIR/app.log" >&2
    fi
done
echo "${#rows[@]} cases, $failures failed"
[ "$failures" -eq 0 ]
