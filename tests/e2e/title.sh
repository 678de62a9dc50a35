# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that look for the main window: its title, read from the one place
# the program takes it from, so no script carries a copy that could drift.
VELMORA_TITLE=$(sed -n 's/.*kTitle = "\([^"]*\)";.*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../game/AppInfo.h")
[ -n "$VELMORA_TITLE" ] || { echo "title.sh: no kTitle in game/AppInfo.h" >&2; exit 1; }
export VELMORA_TITLE
