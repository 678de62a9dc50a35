#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata through appstreamcli, pedantic: nothing to report but what PATTERN
# allows. Usage: validate_metainfo.sh FILE [PATTERN]
set -uo pipefail
said=$(appstreamcli validate --no-net --pedantic "$1" 2>&1)
printf '%s\n' "$said"
reported=$(grep -E '^[EWIP]: ' <<<"$said" || true)
[ -n "${2:-}" ] && reported=$(grep -vE "$2" <<<"$reported" || true)
if [ -n "$reported" ]; then
    echo "FAIL: appstreamcli reports the above" >&2
    exit 1
fi
