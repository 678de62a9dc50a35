#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under resource limits (ulimit -v, ulimit -n): each start either plays
# (the main window, New Game opened and painted, F9 ends it with status 0) or ends at once
# with one line and status 1; never a hang, a program deaf to its keys, a signal or a core.
# Usage: resource_limits_test.sh PATH_TO_VELMORA
set -euo pipefail
here=$(dirname "$0")
source "$here/xsession.sh"
source "$here/windows.sh"
source "$here/checks.sh"
source "$here/title.sh"

velmora=$(realpath "$1")
xsession_start openbox
ulimit -c 0

# The address space in KiB: below about 190 MB on Debian 12 (and at 200 MB now and then on
# Debian 13, in fontconfig), libraries the program loads fail on the memory refused in ways no
# program can catch (a null pointer used); above, Qt waited for a pool thread it could not create.
limits=()
if [ -n "${VELMORA_SANITIZED:-}" ]; then
    echo "ulimit -v: not tried, since AddressSanitizer cannot start under an address-space limit"
else
    for kib in 225000 250000 275000 300000 400000; do limits+=("-v $kib"); done
fi
for descriptors in 5 6 7 8 9 10 12 16; do limits+=("-n $descriptors"); done

main_or_gone() { process_gone "$XSESSION_APP_PID" || at_least_titled "$VELMORA_TITLE" 1; }

played=0 refused=0
for limit in "${limits[@]}"; do
    xsession_run bash -c "ulimit $limit && exec \"\$0\"" "$velmora"
    wait_until "the main window or the end of the program under ulimit $limit" main_or_gone || true
    status=0
    if process_gone "$XSESSION_APP_PID"; then
        wait "$XSESSION_APP_PID" || status=$?
        refused=$((refused + 1))
        echo "ulimit $limit: ended with status $status: $(head -c 200 "$XSESSION_DIR/app.log")"
        check "ulimit $limit: the refused start's status" 1 "$status"
        check "ulimit $limit: one line" 1 "$(wc -l <"$XSESSION_DIR/app.log")"
        check_true "ulimit $limit: the line names the program" grep -q '^velmora: ' "$XSESSION_DIR/app.log"
        continue
    fi
    played=$((played + 1))
    main=$(windows_titled "$VELMORA_TITLE" | tail -n 1)
    focus_window "$main"
    xdotool key F2
    newgame=$(wait_window "New Game...") || true
    if [ -n "$newgame" ]; then
        # Qt draws the dialog's gradient picture in pieces on its thread pool.
        wait_until "New Game painted under ulimit $limit" painted "$newgame" || true
        check_true "ulimit $limit: New Game painted" painted "$newgame"
    else
        check "ulimit $limit: New Game opened" yes no
    fi
    focus_window "$main" || true
    xdotool key F9
    wait_process_gone "$XSESSION_APP_PID" "the program after F9 under ulimit $limit" || true
    wait "$XSESSION_APP_PID" || status=$?
    echo "ulimit $limit: played, status $status after F9"
    check "ulimit $limit: exit status after F9" 0 "$status"
done
echo "$played starts played, $refused refused with one line"
checks_summary
