# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the end-to-end scripts after xsession.sh and windows.sh: one start of the program.
source "$(dirname "${BASH_SOURCE[0]}")/title.sh"

# Starts COMMAND... under the session, waits for the main window, presses F9 and prints the
# exit status; what the program wrote stays in $XSESSION_DIR/app.log.
start_and_quit() {
    xsession_run "$@"
    local main status=0
    main=$(wait_window "$VELMORA_TITLE") || { echo "no main window" >&2; return 1; }
    focus_window "$main"
    xdotool key F9
    wait_process_gone "$XSESSION_APP_PID" "the program after F9" || true
    wait "$XSESSION_APP_PID" || status=$?
    echo "$status"
}
