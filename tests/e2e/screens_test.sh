#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures every window of the real program (Xvfb and openbox) and compares each, pixel by
# pixel, with its reference in tests/e2e/reference/ (or, on a release that draws glyph edges
# otherwise, its own in tests/e2e/reference/RELEASE/). A window passes when one of its
# pictures equals the reference. The pictures and, for a window that differs, a diff image
# (differing pixels in red) stay in OUT_DIR; scripts/retake-screens takes the references anew.
# With a desktop THEME the pictures must still equal the same references, taken with none:
#   gtk3-dark       GNOME's way: Qt's gtk3 platform theme, and Adwaita's dark variant
#   qt6ct-dark      qt6ct with its dark palette, the Windows style and larger serif fonts
#   style-override  QT_STYLE_OVERRIDE=Windows
# Usage: screens_test.sh PATH_TO_VELMORA OUT_DIR [THEME]
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"
source "$here/screens.sh"

velmora=$(realpath "$1")
out=$2
reference=$(realpath "$here/reference")
rm -rf "$out"
mkdir -p "$out"

xsession_start
case ${3:-none} in
none) ;;
gtk3-dark) export XDG_CURRENT_DESKTOP=GNOME QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark ;;
qt6ct-dark)
    export QT_QPA_PLATFORMTHEME=qt6ct
    mkdir -p "$XDG_CONFIG_HOME/qt6ct"
    cat >"$XDG_CONFIG_HOME/qt6ct/qt6ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt6ct/colors/darker.conf
custom_palette=true
style=Windows
[Fonts]
general="DejaVu Serif,12,-1,5,50,0,0,0,0,0"
fixed="DejaVu Sans Mono,12,-1,5,50,0,0,0,0,0"
EOF
    ;;
style-override) export QT_STYLE_OVERRIDE=Windows ;;
*) echo "unknown theme: $3" >&2 && exit 2 ;;
esac
screens_take "$velmora" "$out"

size_of() { identify -format '%wx%h' "$1"; }

for name in "${SCREENS_WINDOWS[@]}"; do
    want=$(screens_reference "$reference" "$name")
    if [ ! -f "$want" ]; then
        check "window $name has a reference picture ($want)" yes no
        continue
    fi
    if [ "$want" != "$reference/$name.png" ] && [ -f "$reference/$name.png" ]; then
        # A release's own picture may differ from Debian 12's in how glyphs are rasterised
        # only (edge shades, a hinted dot a pixel off): a moved or resized control or caption
        # puts ink where the face was, more than half the range apart,
        check "window $name: $want has the size of Debian 12's" \
            "$(size_of "$reference/$name.png")" "$(size_of "$want")"
        peak=$(compare -metric PAE "$reference/$name.png" "$want" null: 2>&1 |
            sed -n 's/.*(\(.*\)).*/\1/p' || true)
        check_true "window $name: $want differs from Debian 12's by glyph edges alone (peak ${peak:-?})" \
            awk -v peak="${peak:-1}" 'BEGIN { exit !(peak < 0.5) }'
        # and a recoloured face or frame changes far more pixels than glyph edges do.
        changed=$(screens_differing_pixels "$reference/$name.png" "$want")
        check_true "window $name: $want differs from Debian 12's in under a tenth of its pixels ($changed)" \
            test "$((changed * 10))" -lt "$(identify -format '%[fx:w*h]' "$want")"
    fi
    best="" best_shot=""
    for shot in "$out/$name".[0-9]*.png; do
        [ "$(size_of "$shot")" = "$(size_of "$want")" ] || continue
        differ=$(screens_differing_pixels "$want" "$shot")
        if [ -z "$best" ] || [ "$differ" -lt "$best" ]; then
            best=$differ best_shot=$shot
        fi
    done
    if [ -z "$best" ]; then
        check "window $name: size of its picture against $want" "$(size_of "$want")" \
            "$(size_of "$out/$name.1.png")"
    elif [ "$best" -ne 0 ]; then
        compare -highlight-color red "$want" "$best_shot" "$out/$name.diff.png" 2>/dev/null || true
        check "window $name: pixels that differ from $want (nearest picture $best_shot, diff image $out/$name.diff.png)" 0 "$best"
    else
        check "window $name" same same
    fi
done

checks_summary
