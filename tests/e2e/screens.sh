# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts after xsession.sh and windows.sh: a picture of every
# window of the program in a fixed order of play, each the same from run to run.
#
# What changes between runs is painted over in magenta in every picture: the business start
# (the clock) and the market values, which a new game draws at random. A text box's cursor
# blinks, so each window is taken several times over a blink (screens_take keeps them all).

source "$(dirname "${BASH_SOURCE[0]}")/title.sh"

SCREENS_WINDOWS=(main-start menu-file menu-control menu-option menu-help new-game main-game
    buy-gecko trade-error sell-gecko how-to-play about)
SCREENS_SHOTS=6 # pictures of each window, 0.2 s apart: more than one blink of the cursor

# How many pixels of picture B differ from picture A (of the same size). ImageMagick 7.1.2's
# "compare -metric AE" no longer counts them: it gave 13.4 for 2,120 differing pixels.
screens_differing_pixels() { # A B
    convert "$1" "$2" -compose difference -composite -separate -evaluate-sequence max \
        -threshold 0 -format '%[fx:int(mean*w*h+0.5)]' info:
}

# The Debian release running: "bookworm", "trixie", "sid"...
screens_release() {
    if grep -q '/sid$' /etc/debian_version 2>/dev/null; then
        echo sid
    else
        sed -n 's/^VERSION_CODENAME=//p' /etc/os-release 2>/dev/null
    fi
}
# The reference picture of window NAME in folder DIR. Debian 12's are the base; a release whose
# FreeType or HarfBuzz draws glyph edges otherwise keeps its own picture of each window that
# differs by them alone, in DIR/RELEASE/.
screens_reference() { # DIR NAME
    local own
    own="$1/$(screens_release)/$2.png"
    if [ -f "$own" ]; then echo "$own"; else echo "$1/$2.png"; fi
}

# Layout units to pixels (15 units to a pixel at 96 DPI) for a mask rectangle.
screens_units() { # LEFT TOP WIDTH HEIGHT [OFFSET_X OFFSET_Y]: prints x0,y0 x1,y1
    local x=$(($1 / 15 + ${5:-0})) y=$(($2 / 15 + ${6:-0}))
    echo "$x,$y $((x + $3 / 15 - 1)),$((y + $4 / 15 - 1))"
}

# The rectangles of a window's picture that change from run to run, in pixels.
screens_masks() { # NAME MENU_BAR_HEIGHT
    local menu=$2
    case $1 in
    main-start | main-game)
        # Frame2 at (120, 240), its business start box at (1560, 2160).
        screens_units 1560 2160 1695 255 8 $((menu + 16))
        if [ "$1" = main-game ]; then
            # Frame1 at (120, 3480), the sell and buy values in it.
            screens_units 120 2640 2175 255 8 $((menu + 232))
            screens_units 2880 2640 1935 255 8 $((menu + 232))
        fi
        ;;
    buy-gecko) screens_units 1560 360 975 255 ;; # the price
    sell-gecko) # money, stock and price
        screens_units 840 120 975 255
        screens_units 2520 120 615 255
        screens_units 2040 480 1095 255
        ;;
    esac
}

# Takes SCREENS_SHOTS pictures of window ID as DIR/NAME.N.png, masks painted over.
screens_shoot() { # ID DIR NAME MENU_BAR_HEIGHT
    local i masks=() rect
    for rect in $(screens_masks "$3" "${4:-0}" | tr ' ' '-'); do
        masks+=(-draw "rectangle ${rect/-/ }")
    done
    wait_until "window $3 drawn" painted "$1"
    for i in $(seq 1 "$SCREENS_SHOTS"); do
        import -window "$1" "$2/$3.$i.raw.png"
        convert "$2/$3.$i.raw.png" -fill magenta "${masks[@]}" -strip "$2/$3.$i.png"
        rm -f "$2/$3.$i.raw.png"
        sleep 0.2
    done
}

# The pop-up of a menu opened by its access key, its first item highlighted; closed again.
screens_menu() { # MAIN DIR KEYS NAME
    local popup
    focus_window "$1"
    xdotool key "$3"
    wait_until "the menu of $3 shown" menu_shown
    popup=$(screens_popup)
    screens_shoot "$popup" "$2" "$4"
    xdotool key Escape
    wait_until "the menu of $3 closed" screens_no_popup
}
# The menu's pop-up: the program's one unmanaged window (see menu_shown).
screens_popup() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^velmora$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && echo "$id" &&
            return 0
    done
    return 1
}
screens_no_popup() { ! menu_shown; }

# Starts PROGRAM under the session and pictures every window into DIR, then quits it.
screens_take() { # PROGRAM DIR
    local dir=$2 title=$VELMORA_TITLE main id menu
    # The pointer stays in a corner no window covers, so that nothing shows a hover.
    xdotool mousemove 1023 767
    xsession_run "$1"
    main=$(wait_window "$title")
    poll frame_centred "$main" || true
    focus_window "$main"
    read -r _ _ _ menu <<<"$(client_geometry "$main")"
    menu=$((menu - 443))
    screens_shoot "$main" "$dir" main-start "$menu"
    screens_menu "$main" "$dir" alt+f menu-file
    screens_menu "$main" "$dir" alt+c menu-control
    screens_menu "$main" "$dir" alt+o menu-option
    screens_menu "$main" "$dir" alt+h menu-help

    xdotool key F2
    id=$(wait_window "New Game...")
    screens_shoot "$id" "$dir" new-game
    focus_window "$id"
    xdotool key Return
    wait_gone "New Game..."
    focus_window "$main"
    screens_shoot "$main" "$dir" main-game "$menu"

    xdotool key alt+b
    id=$(wait_window "Buy Gecko...")
    focus_window "$id"
    xdotool type --delay 20 12
    screens_shoot "$id" "$dir" buy-gecko
    xdotool key BackSpace BackSpace
    xdotool type --delay 20 ab
    xdotool key Return
    local box
    box=$(wait_window "$title" 2)
    screens_shoot "$box" "$dir" trade-error
    focus_window "$box"
    xdotool key Return
    wait_gone "$title" 1
    focus_window "$id"
    xdotool key BackSpace BackSpace
    xdotool type --delay 20 12
    xdotool key Return
    wait_gone "Buy Gecko..."

    # Keys are handled in order: Alt+S follows once the turn has switched Sell on.
    focus_window "$main"
    xdotool key alt+e alt+s
    id=$(wait_window "Sell Gecko...")
    focus_window "$id"
    xdotool type --delay 20 5
    screens_shoot "$id" "$dir" sell-gecko
    xdotool key Escape
    wait_gone "Sell Gecko..."

    focus_window "$main"
    xdotool key F1
    id=$(wait_window "How to play...")
    focus_window "$id"
    screens_shoot "$id" "$dir" how-to-play
    xdotool key Return
    wait_gone "How to play..."

    focus_window "$main"
    choose_menu_item alt+h a "Maklumat $title"
    id=$(wait_window "Maklumat $title")
    focus_window "$id"
    screens_shoot "$id" "$dir" about
    xdotool key Return
    wait_gone "Maklumat $title"

    focus_window "$main"
    xdotool key F9
    wait_process_gone "$XSESSION_APP_PID" "the program after F9" || true
}
