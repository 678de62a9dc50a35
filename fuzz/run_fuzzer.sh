#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target for a bounded time from its seed corpus, with a fixed seed, writing
# only into a temporary folder. Usage: run_fuzzer.sh FUZZER SEED_CORPUS SECONDS
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/velmora-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/corpus"
export TMPDIR=$work
"$fuzzer" -seed=1 -max_total_time="$seconds" -max_len=64 -timeout=10 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds" 2>"$work/log" || {
    tail -n 40 "$work/log" >&2
    for crash in "$work"/crash-* "$work"/leak-* "$work"/timeout-*; do
        [ -e "$crash" ] && { echo "input:" >&2; od -c "$crash" | head -n 20 >&2; }
    done
    exit 1
}
grep -E '^Done|#[0-9]+.*DONE' "$work/log" | tail -n 1
