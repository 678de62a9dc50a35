# Sourced by the end-to-end scripts: waiting on windows and reading them back.

# Prints the ids of the visible windows whose title is exactly TITLE.
windows_titled() {
    xdotool search --onlyvisible --name "^$(printf '%s' "$1" | sed 's/[].[*^$()+?{}|\\]/\\&/g')\$" 2>/dev/null || true
}

# Waits until COUNT (default 1) windows have exactly TITLE and prints the newest id.
wait_window() {
    local title=$1 count=${2:-1} tries=0 ids
    while :; do
        ids=$(windows_titled "$title")
        if [ -n "$ids" ] && [ "$(wc -l <<<"$ids")" -ge "$count" ]; then
            tail -n 1 <<<"$ids"
            return 0
        fi
        tries=$((tries + 1))
        if [ $tries -ge 200 ]; then
            echo "no window titled '$title' within 10 s" >&2
            return 1
        fi
        sleep 0.05
    done
}

# Waits until no visible window has exactly TITLE.
wait_gone() {
    local title=$1 tries=0
    while [ -n "$(windows_titled "$title")" ]; do
        tries=$((tries + 1))
        if [ $tries -ge 200 ]; then
            echo "window '$title' still there after 10 s" >&2
            return 1
        fi
        sleep 0.05
    done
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
