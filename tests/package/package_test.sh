#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from clean copies of the source tree, in two folders, and
# checks it: the two builds give the same bytes, lintian (pedantic) finds nothing to warn of,
# the program is hardened and carries no RUNPATH, the control fields, contents and icons are
# right, a software centre's catalog takes the metadata, and the autopkgtest starts the
# program unpacked from the package. Nothing is installed; everything stays in a temporary
# folder. Usage: package_test.sh SOURCE_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tree=$(cd "$1" && pwd)
source "$here/../e2e/xsession.sh"
work="$XSESSION_DIR"

failures=0
fail() {
    failures=$((failures + 1))
    printf 'FAIL: %s\n' "$1" >&2
}
check() { # DESCRIPTION EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        fail "$1"
        printf '  expected: %s\n  got:      %s\n' "$2" "$3" >&2
    fi
}

# The files of the tree as a fresh clone has them, with the working tree's changes: no build
# folders, nothing that git ignores.
copy_tree() { # DESTINATION
    mkdir -p "$1"
    if git -C "$tree" rev-parse --git-dir >/dev/null 2>&1; then
        git -C "$tree" ls-files -z --cached --others --exclude-standard |
            (cd "$tree" && while IFS= read -r -d '' file; do
                [ -e "$file" ] && printf '%s\0' "$file"
            done) | tar -C "$tree" --null -T - -cf - | tar -C "$1" -xf -
    else
        tar -C "$tree" --exclude='./build*' --exclude='./obj-*' -cf - . | tar -C "$1" -xf -
    fi
}

jobs=$(nproc)
[ "$jobs" -le 8 ] || jobs=8
build_package() { # FOLDER [ENVIRONMENT...]
    local folder=$1
    shift
    copy_tree "$folder/velmora"
    if ! (cd "$folder/velmora" && env "$@" dpkg-buildpackage -us -uc -b) >"$folder/build.log" 2>&1; then
        tail -n 60 "$folder/build.log" >&2
        echo "dpkg-buildpackage failed in $folder" >&2
        exit 1
    fi
}

# The first build runs the tests; the second, in another folder, at another umask, in another
# time zone and under another host name, builds the game alone without the test libraries.
# Both must give the same bytes.
build_package "$work/first" DEB_BUILD_OPTIONS="parallel=$jobs"
hostname_switch=(unshare --uts)
[ "$(id -u)" -eq 0 ] || hostname_switch=(unshare --user --map-root-user --uts)
(umask 0002 && build_package "$work/second/elsewhere" TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 \
    DEB_BUILD_OPTIONS="parallel=$jobs nocheck" DEB_BUILD_PROFILES=nocheck \
    "${hostname_switch[@]}" sh -c 'hostname other-build-host && exec "$@"' sh)
grep -q 'tests passed, 0 tests failed' "$work/first/build.log" ||
    fail "the first build ran its tests"
grep -q -- '-DBUILD_TESTING=OFF' "$work/second/elsewhere/build.log" ||
    fail "the second build configured without the tests"
alone=$(ls -d "$work"/second/elsewhere/velmora/obj-*)
check "the second build holds no tests" "Total Tests: 0" \
    "$(ctest --test-dir "$alone" -N | grep 'Total Tests')"
check "the second build has no test, bench or fuzz folder" "" \
    "$(cd "$alone" && ls -d tests bench fuzz 2>/dev/null || true)"

deb=$(ls "$work"/first/velmora_*_*.deb)
identical=0
for built in "$work"/first/*.deb; do
    name=$(basename "$built")
    other="$work/second/elsewhere/$name"
    if [ ! -f "$other" ]; then
        fail "the second build made $name too"
    elif cmp -s "$built" "$other"; then
        identical=$((identical + 1))
    else
        fail "$name is the same byte for byte in both builds"
        dpkg-deb -R "$built" "$work/differ/$name/first"
        dpkg-deb -R "$other" "$work/differ/$name/second"
        diff -r "$work/differ/$name/first" "$work/differ/$name/second" >&2 || true
    fi
done
echo "reproducible: $identical of $(ls "$work"/first/*.deb | wc -l) packages the same in both builds"

changes=$(ls "$work"/first/velmora_*_*.changes)
lintian --pedantic --info --fail-on error,warning "$changes" >"$work/lintian.log" 2>&1 ||
    fail "lintian --pedantic finds no error and no warning"
grep -v 'running with root privileges' "$work/lintian.log" >&2 || true
echo "lintian --pedantic: $(grep -c '^E:' "$work/lintian.log" || true) errors," \
    "$(grep -c '^W:' "$work/lintian.log" || true) warnings," \
    "$(grep -c '^[IP]:' "$work/lintian.log" || true) notes"

# The version and date of the changelog are those of the program.
changelog_version=$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Version)
changelog_day=$(date -u -d "@$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Timestamp)" +%F)
app_info=$(cat "$tree/game/AppInfo.h")
version=$(for part in Major Minor Revision; do
    sed -n "s/.*k$part = \([0-9]*\);.*/\1/p" <<<"$app_info"
done | paste -sd.)
check "changelog version is the program's" "$version" "$changelog_version"
check "changelog date is the release date" \
    "$(sed -n 's/.*kReleaseDate = "\([0-9-]*\)".*/\1/p' <<<"$app_info")" "$changelog_day"

field() { dpkg-deb --field "$deb" "$1"; }
check "package version" "$version" "$(field Version)"
check "section" games "$(field Section)"
check "maintainer named" 1 "$(field Maintainer | grep -c '<.*@.*>' || true)"
check "a summary and a long description" 1 "$(field Description | sed -n '2p' | grep -c . || true)"
check "built without root" no "$(sed -n 's/^Rules-Requires-Root: *//p' "$tree/debian/control")"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//')
check "depends on the fonts the captions are measured in" fonts-liberation \
    "$(grep -x 'fonts-liberation' <<<"$depends" || true)"
check "depends on the font the menus are drawn in" fonts-dejavu-core \
    "$(grep -x 'fonts-dejavu-core' <<<"$depends" || true)"
# Computed by dpkg-shlibdeps from the program's own libraries, with versions; from Debian 13
# on, Qt's libraries carry the 64-bit time suffix in their package names.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    check "depends on $library" 1 "$(grep -cE "^${library//+/\\+}(t64)? \(>=" <<<"$depends" || true)"
done

id=io.github.velmora.velmora
sizes="16 32 48 64 128 256"
expected="./usr/games/velmora
./usr/share/applications/$id.desktop
./usr/share/doc/velmora/README.md.gz
./usr/share/doc/velmora/changelog.gz
./usr/share/doc/velmora/copyright
$(for size in $sizes; do echo "./usr/share/icons/hicolor/${size}x$size/apps/$id.png"; done)
./usr/share/man/man6/velmora.6.gz
./usr/share/metainfo/$id.metainfo.xml"
# Metadata in AppStream 1.0's form comes with the override of its one warning.
packed_metainfo=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO "./usr/share/metainfo/$id.metainfo.xml")
grep -q '<developer id=' <<<"$packed_metainfo" && expected+=$'\n./usr/share/lintian/overrides/velmora'
check "files in the package" "$(sort <<<"$expected")" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)"
check "everything owned by root" "" "$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')"

root="$work/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/velmora"
check "the unpacked program answers --version without a display" "velmora $version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)"

# Hardened with Debian's flags: a position-independent program, its relocations read-only
# and bound at start, a stack protector and fortified calls; no library path of its own.
dynamic=$(readelf -d "$program")
check "position-independent executable" 1 "$(readelf -h "$program" | grep -c 'Type: *DYN' || true)"
check "PIE flag" 1 "$(grep -c 'FLAGS_1.*PIE' <<<"$dynamic" || true)"
check "RELRO segment" 1 "$(readelf -lW "$program" | grep -c GNU_RELRO || true)"
check "BIND_NOW (full RELRO)" 1 "$(grep -c '(FLAGS) *BIND_NOW' <<<"$dynamic" || true)"
check "no RUNPATH or RPATH" "" "$(grep -E '\((RUNPATH|RPATH)\)' <<<"$dynamic" || true)"
symbols=$(readelf --dyn-syms -W "$program")
check "stack protector" 1 "$(grep -c ' __stack_chk_fail@' <<<"$symbols" || true)"
check "fortified calls" 1 \
    "$(grep -v __stack_chk_fail <<<"$symbols" | grep -c -m 1 ' __[a-z_]*_chk@' || true)"

for size in $sizes; do
    check "icon $size" "PNG image data, $size x $size" \
        "$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | cut -d, -f1,2)"
done
check "desktop entry valid" "" "$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)"
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
# A package built with no home page given (the project holds none) names none, and AppStream
# 1.0 warns of that: the one remark it may make then.
allowed='^$'
grep -q '<url type="homepage">' "$metainfo" || allowed=': url-homepage-missing$'
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.log" 2>&1 || true
check "metainfo without remarks" "" \
    "$(grep -E '^[EWIP]: ' "$work/appstream.log" | grep -vE "$allowed" || true)"
check "metainfo release is the program's version" 1 \
    "$(grep -c "<release version=\"$version\" date=\"[0-9-]*\"" "$metainfo" || true)"
check "metainfo names the 64 and 128 icons" "128 64" \
    "$(sed -n "s#.*<icon type=\"stock\" width=\"\([0-9]*\)\".*>$id</icon>.*#\1#p" "$metainfo" | sort | xargs)"
# The package is built with no address given: it claims no place on the web.
check "metainfo names no web address" "" "$(grep -oE '[a-z]+://[^<]*' "$metainfo" || true)"
check "control names no home page" "" "$(field Homepage)"
# What a software centre's catalog makes of the package: the component with its icons.
if ! appstreamcli compose --no-net --no-color --origin velmora --result-root="$work/catalog" \
    "$root" >"$work/compose.log" 2>&1; then
    fail "appstreamcli compose takes the package"
    cat "$work/compose.log" >&2
fi
catalog=$(zcat "$work/catalog/usr/share/swcatalog/xml/velmora.xml.gz" 2>/dev/null || true)
check "the catalog holds the game" 1 "$(grep -c "<id>$id</id>" <<<"$catalog" || true)"
check "the catalog's icons" "128 48 64" \
    "$(sed -n 's#.*<icon type="cached" width="\([0-9]*\)".*#\1#p' <<<"$catalog" | sort | xargs)"

# The autopkgtest, against the program unpacked here instead of installed.
"$tree/debian/tests/start-and-quit" "$program" || fail "autopkgtest start-and-quit"

echo "package $(basename "$deb"): $failures failed"
[ "$failures" -eq 0 ]
