#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from a build folder, checks its control fields, contents and
# lintian's verdict, unpacks it into a throwaway root and starts the unpacked program once in
# the end-to-end session. Usage: package_test.sh BUILD_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
source "$here/../e2e/xsession.sh"
source "$here/../e2e/windows.sh"
source "$here/../e2e/start.sh"

failures=0
check() { # DESCRIPTION EXPECTED ACTUAL
    if [ "$2" != "$3" ]; then
        failures=$((failures + 1))
        printf 'FAIL: %s\n  expected: %s\n  got:      %s\n' "$1" "$2" "$3" >&2
    fi
}

cpack --config "$build/CPackConfig.cmake" -B "$XSESSION_DIR/package" >"$XSESSION_DIR/cpack.log" 2>&1 ||
    { cat "$XSESSION_DIR/cpack.log" >&2; exit 1; }
deb=$(ls "$XSESSION_DIR"/package/velmora_*.deb)
field() { dpkg-deb --field "$deb" "$1"; }

version=$("$build/app/velmora" --version | sed -n 's/^velmora //p')
check "package version is the program's" "$version" "$(field Version)"
check "section" games "$(field Section)"
check "maintainer named" 1 "$(field Maintainer | grep -c '<.*@.*>' || true)"
check "a summary and a long description" 1 "$(field Description | sed -n '2p' | grep -c . || true)"
# Computed by dpkg-shlibdeps from the program's own libraries, with versions.
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6; do
    check "depends on $library" 1 "$(field Depends | tr ',' '\n' | grep -c "^ *$library (>=" || true)"
done

id=io.github.velmora.velmora
expected="./usr/games/velmora
./usr/share/applications/$id.desktop
./usr/share/doc/velmora/changelog.gz
./usr/share/doc/velmora/copyright
./usr/share/icons/hicolor/16x16/apps/$id.png
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/man/man6/velmora.6.gz
./usr/share/metainfo/$id.metainfo.xml"
check "files in the package" "$expected" \
    "$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sort)"
check "everything owned by root" "" "$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')"

# Errors fail; warnings and notes are shown.
lintian --fail-on error --info "$deb" >"$XSESSION_DIR/lintian.log" 2>&1 || failures=$((failures + 1))
grep -v 'running with root privileges' "$XSESSION_DIR/lintian.log" >&2 || true
echo "lintian: $(grep -c '^E:' "$XSESSION_DIR/lintian.log" || true) errors," \
    "$(grep -c '^W:' "$XSESSION_DIR/lintian.log" || true) warnings"

root="$XSESSION_DIR/root"
dpkg-deb -x "$deb" "$root"
check "desktop entry valid" "" "$(desktop-file-validate "$root/usr/share/applications/$id.desktop" 2>&1)"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" \
    >"$XSESSION_DIR/appstream.log" 2>&1 || failures=$((failures + 1))
check "metainfo without remarks" "" "$(grep -E '^[EWIP]: ' "$XSESSION_DIR/appstream.log" || true)"
check "metainfo release is the program's version" 1 \
    "$(grep -c "<release version=\"$version\" date=\"[0-9-]*\"" \
        "$root/usr/share/metainfo/$id.metainfo.xml" || true)"
check "screenshots are the README's pictures" \
    "$(grep -o 'docs/images/[a-z-]*\.png' "$here/../../README.md" | sed 's#.*/##' | sort)" \
    "$(sed -n 's#.*<image[^>]*>.*/\([^/]*\.png\)</image>.*#\1#p' \
        "$root/usr/share/metainfo/$id.metainfo.xml" | sort)"
for size in 16 32; do
    check "icon $size" "PNG image data, $size x $size" \
        "$(file -b "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | cut -d, -f1,2)"
done
check "unpacked program answers --version without a display" "velmora $version" \
    "$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/games/velmora" --version)"

xsession_start
check "unpacked program reaches its main window and exits on F9" 0 \
    "$(start_and_quit "$root/usr/games/velmora" || echo "no window")"
if [ "$failures" -ne 0 ]; then
    sed 's/^/    program: /' "$XSESSION_DIR/app.log" >&2
fi
echo "package $(basename "$deb"): $failures failed"
[ "$failures" -eq 0 ]
