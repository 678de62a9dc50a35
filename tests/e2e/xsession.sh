# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: an X server with a window manager of its own, on a
# free display, in a temporary folder, torn down on exit whatever happens.

set -euo pipefail

# Keys are pressed by their key codes, alone, as a player's keyboard presses them (keys/xdotool).
PATH="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/keys:$PATH"

XSESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/velmora-e2e.XXXXXX")
XSESSION_PIDS=()

xsession_stop() {
    local pid
    for pid in "${XSESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${XSESSION_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    # VELMORA_E2E_KEEP=DIR keeps a copy of the session's logs (Orca's among them) for a look.
    if [ -n "${VELMORA_E2E_KEEP:-}" ]; then
        mkdir -p "$VELMORA_E2E_KEEP" && cp -r "$XSESSION_DIR" "$VELMORA_E2E_KEEP/" || true
    fi
    rm -rf "$XSESSION_DIR"
}
trap xsession_stop EXIT

# mutter 50 and later have no X11 backend: they manage no X server but the Xwayland they start.
mutter_manages_x_servers() {
    mutter --help 2>&1 | grep -q -- --x11
}

# For a test that needs mutter to manage an X server of the test's own: ends the test as
# skipped (77), saying why, where the release's mutter cannot.
skip_without_x11_mutter() { # WINDOW_MANAGER WHAT_THE_TEST_NEEDS
    [ "$1" = mutter ] && ! mutter_manages_x_servers || return 0
    echo "SKIP: $(mutter --version | head -n 1) has no X11 backend and runs X11 programs only" \
        "in an Xwayland of its own, which $2" >&2
    exit 77
}

# Starts Xvfb at 96 DPI and 24-bit colour on a display it picks itself, then the window
# manager named (openbox unless told; "none" for none); a mutter without X11, its own Xwayland.
xsession_start() { # [WINDOW_MANAGER]
    local wm=${1:-openbox}
    export HOME="$XSESSION_DIR/home" XDG_RUNTIME_DIR="$XSESSION_DIR/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
    if [ "$wm" = mutter ] && ! mutter_manages_x_servers; then
        xsession_start_mutter_xwayland
        xsession_wait_for_window_manager mutter
        return 0
    fi
    exec 7>"$XSESSION_DIR/display"
    Xvfb -displayfd 7 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        >"$XSESSION_DIR/xvfb.log" 2>&1 &
    XSESSION_PIDS+=($!)
    local deadline=$((SECONDS + ${E2E_WAIT_SECONDS:-60}))
    until [ -s "$XSESSION_DIR/display" ]; do
        sleep 0.05
        [ $SECONDS -lt $deadline ] || {
            echo "gave up waiting for Xvfb to name its display" >&2
            cat "$XSESSION_DIR/xvfb.log" >&2
            exit 1
        }
    done
    exec 7>&-
    export DISPLAY=":$(head -n 1 "$XSESSION_DIR/display")"
    unset WAYLAND_DISPLAY
    case $wm in
    none) return 0 ;;
    mutter)
        xsession_start_wm_bus
        DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/wm-bus" \
            mutter --x11 --replace --sm-disable >"$XSESSION_DIR/$wm.log" 2>&1 &
        ;;
    fluxbox)
        # Its first start writes a configuration and sets a wallpaper from children that
        # can outlive it and write into the folder after it is gone: a configuration of its
        # own, with no wallpaper.
        mkdir -p "$HOME/.fluxbox"
        printf 'background: none\n' >"$XSESSION_DIR/fluxbox-style"
        printf 'session.configVersion: 13\nsession.styleFile: %s\n' \
            "$XSESSION_DIR/fluxbox-style" >"$HOME/.fluxbox/init"
        touch "$HOME/.fluxbox/keys" "$HOME/.fluxbox/menu" "$HOME/.fluxbox/apps"
        fluxbox -rc "$HOME/.fluxbox/init" >"$XSESSION_DIR/$wm.log" 2>&1 &
        ;;
    *) "$wm" >"$XSESSION_DIR/$wm.log" 2>&1 & ;;
    esac
    XSESSION_PIDS+=($!)
    xsession_wait_for_window_manager "$wm"
}

xsession_wait_for_window_manager() { # NAME
    local deadline=$((SECONDS + ${E2E_WAIT_SECONDS:-60}))
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        sleep 0.05
        [ $SECONDS -lt $deadline ] || {
            echo "gave up waiting for $1 to manage the screen" >&2
            cat "$XSESSION_DIR/$1.log" >&2
            exit 1
        }
    done
}

# A session bus for the window manager alone, which the program does not see.
xsession_start_wm_bus() {
    dbus-daemon --session --nofork --address="unix:path=$XSESSION_DIR/wm-bus" \
        >"$XSESSION_DIR/wm-bus.log" 2>&1 &
    XSESSION_PIDS+=($!)
    local deadline=$((SECONDS + ${E2E_WAIT_SECONDS:-60}))
    until [ -S "$XSESSION_DIR/wm-bus" ]; do
        sleep 0.05
        [ $SECONDS -lt $deadline ] || { echo "gave up waiting for a session bus for mutter" >&2; exit 1; }
    done
}

# mutter 50 and later have no X11 backend: it manages X11 windows only as a Wayland
# compositor, in an Xwayland of its own, as in a GNOME session. It runs headless on a
# virtual monitor of Xvfb's size, picks the display itself and names it and its key to its
# command, which holds the session open until it is ended.
xsession_start_mutter_xwayland() {
    echo "$(mutter --version | head -n 1) has no X11 backend: the program runs in mutter's own Xwayland"
    xsession_start_wm_bus
    DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/wm-bus" \
        mutter --wayland --headless --virtual-monitor 1024x768 -- \
        sh -c 'echo $$ >"$1.pid" && printf "%s\n" "$XAUTHORITY" "$DISPLAY" >"$1" && exec sleep 86400' \
        sh "$XSESSION_DIR/display" >"$XSESSION_DIR/mutter.log" 2>&1 &
    XSESSION_PIDS+=($!)
    local deadline=$((SECONDS + ${E2E_WAIT_SECONDS:-60}))
    until [ -s "$XSESSION_DIR/display" ] && [ "$(wc -l <"$XSESSION_DIR/display")" = 2 ]; do
        sleep 0.05
        [ $SECONDS -lt $deadline ] || {
            echo "gave up waiting for mutter to start Xwayland" >&2
            cat "$XSESSION_DIR/mutter.log" >&2
            exit 1
        }
    done
    # Ended first: mutter then ends by itself, with its Xwayland.
    XSESSION_PIDS=("$(cat "$XSESSION_DIR/display.pid")" "${XSESSION_PIDS[@]}")
    export XAUTHORITY DISPLAY
    { read -r XAUTHORITY && read -r DISPLAY; } <"$XSESSION_DIR/display"
    unset WAYLAND_DISPLAY
    # Its window frames are windows of a client of its own, titled as the windows they frame.
    export XSESSION_FRAMES_CLASS=mutter-x11-frames
}

# Starts a program under the session; its pid lands in XSESSION_APP_PID.
xsession_run() {
    "$@" >"$XSESSION_DIR/app.log" 2>&1 &
    XSESSION_APP_PID=$!
    XSESSION_PIDS+=("$XSESSION_APP_PID")
}
