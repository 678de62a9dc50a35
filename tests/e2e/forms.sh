# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after title.sh by the scripts that check the windows' places: reads tests/forms.table
# into form_place (client area "x y width height" by title) and form_title (title by form).
declare -A form_place=() form_title=()
trimmed() { local text=${1#"${1%%[![:space:]]*}"}; printf '%s' "${text%"${text##*[![:space:]]}"}"; }
while IFS='|' read -r form _ area _ window_title; do
    form=$(trimmed "$form") area=$(trimmed "$area") window_title=$(trimmed "$window_title")
    case "$form" in '' | '#'*) continue ;; esac
    window_title=${window_title//\{title\}/$VELMORA_TITLE}
    form_title[$form]=$window_title
    [ "$area" = centred ] || form_place[$window_title]=$area
done <"$(dirname "${BASH_SOURCE[0]}")/../forms.table"
[ ${#form_place[@]} -gt 0 ] || { echo "forms.sh: no place read from tests/forms.table" >&2; exit 1; }
