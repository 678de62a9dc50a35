# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts: counted checks, and reading the Buy dialog's quantity
# box back from its pixels. checks_summary ends a script with the count and its status.

failures=0
passes=0

check() { # DESCRIPTION EXPECTED ACTUAL
    if [ "$2" = "$3" ]; then
        passes=$((passes + 1))
    else
        failures=$((failures + 1))
        echo "FAIL: $1: expected '$2', got '$3'" >&2
    fi
}

check_true() { # DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then check "$what" yes yes; else check "$what" yes no; fi
}

check_near() { # DESCRIPTION EXPECTED ACTUAL TOLERANCE, for "A B C" triples
    local -a want got
    read -ra want <<<"$2"
    read -ra got <<<"$3"
    local i ok=1
    for i in 0 1 2; do
        local d=$((${want[$i]:-0} - ${got[$i]:-999}))
        [ ${d#-} -le "$4" ] || ok=0
    done
    if [ $ok = 1 ]; then passes=$((passes + 1)); else check "$1" "$2" "$3"; fi
}

# "dark" when the Buy dialog's quantity box (1560, 705; 975 x 270 units) shows any text: ink in
# three columns or more. The caret that blinks in the empty box is one column (a "1" is seven).
quantity_box_ink() {
    shoot "$1" "$XSESSION_DIR/quantity.png"
    local columns
    columns=$(convert "$XSESSION_DIR/quantity.png" -crop 60x16+106+48 +repage -colorspace gray \
        -threshold 50% -negate -scale '60x1!' -threshold 0 -format '%[fx:int(w*mean+0.5)]' info:)
    [ "$columns" -ge 3 ] && echo dark || echo blank
}

checks_summary() {
    echo "$passes passed, $failures failed"
    [ "$failures" -eq 0 ]
}
