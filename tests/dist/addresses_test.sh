#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop files and the Debian package name no web address but those the build was given
# (and Debian's own copyright format): the project holds no place on the web by default.
# Usage: addresses_test.sh SOURCE_DIR BUILD_DIST_DIR [GIVEN_ADDRESS...]
set -euo pipefail
source=$1 dist=$2
shift 2
allowed=(https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/)
for given in "$@"; do
    [ -z "$given" ] || allowed+=("$given")
done
found=0
for file in "$dist"/*.metainfo.xml "$dist"/*.desktop "$dist"/velmora.6 \
    "$source"/debian/control "$source"/debian/copyright; do
    while IFS= read -r address; do
        ok=0
        for prefix in "${allowed[@]}"; do
            [[ "$address" == "$prefix"* ]] && ok=1
        done
        if [ $ok -eq 0 ]; then
            echo "${file#"$source"/}: names $address, which the build was not given" >&2
            found=1
        fi
    done < <(grep -oE '[a-z]+://[^ <>"]+' "$file" || true)
done
[ $found -eq 0 ] && echo "no address but those given"
exit $found
