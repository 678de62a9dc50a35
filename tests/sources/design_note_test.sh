#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/check-design-note passes on the tree, and fails, naming what is gone, on a copy of the
# tree where a function the note names was renamed and, apart, where a file it names was removed.
# Usage: design_note_test.sh SOURCE_DIR
set -euo pipefail
tree=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
source "$tree/tests/e2e/checks.sh"

"$tree/scripts/check-design-note" "$tree" >"$work/out" 2>&1 || cat "$work/out" >&2
check "the check passes on the tree" 1 "$(grep -c 'all in the tree' "$work/out" || true)"

copy() { # FOLDER: the tree without its builds and history
    mkdir "$1"
    (cd "$tree" && find . -mindepth 1 -maxdepth 1 ! -name 'build*' ! -name 'obj-*' ! -name .git \
        -exec cp -a -t "$1" {} +)
}

# The first function the note names that a header of game/ or ui/ declares, so that no name
# is spelt here.
function=
for name in $(grep -oE '`[a-z][A-Za-z]+(\(\))?`' "$tree/docs/DESIGN.md" | tr -d '`()'); do
    if grep -rqE "^[A-Za-z].*[ *&]$name\(" "$tree"/game/*.h "$tree"/ui/*/*.h; then
        function=$name
        break
    fi
done
check "the note names a function" yes "${function:+yes}"
copy "$work/renamed"
grep -rlw --null "$function" "$work/renamed" --exclude-dir=docs |
    xargs -0 sed -i "s/\b$function\b/${function}Renamed/g"
check "no source has $function any more" "" "$(grep -rlw "$function" "$work/renamed" --exclude-dir=docs || true)"
"$work/renamed/scripts/check-design-note" "$work/renamed" >"$work/out" 2>&1 &&
    check "the check fails with $function renamed" failed passed
check "the check names the renamed function" 1 "$(grep -c "^  $function, in \`$function\`" "$work/out" || true)"

file=ui/forms/MainControls.h
copy "$work/removed"
rm "$work/removed/$file"
"$work/removed/scripts/check-design-note" "$work/removed" >"$work/out" 2>&1 &&
    check "the check fails with $file removed" failed passed
check "the check names the removed file" 1 "$(grep -c "^  $file (no such file" "$work/out" || true)"
checks_summary
