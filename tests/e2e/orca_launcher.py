#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Debian's Orca without a voice, its speech written line by line to a log.

Usage: orca_launcher.py LOG_FILE

Orca writes its debug log through a buffered file: here that one file is opened
line-buffered, so that each utterance can be read as soon as it is spoken. The speech server
is left out (on a machine without audio it stalls Orca), and Orca neither renames itself nor
looks for other instances of itself, so that Orcas of tests running side by side leave each
other alone.
"""

import builtins
import runpy
import sys

log = sys.argv[1]
plain_open = builtins.open


def open_line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return plain_open(file, mode, 1, encoding="utf-8")
    return plain_open(file, mode, *args, **kwargs)


builtins.open = open_line_buffered
sys.argv = ["orca", "--debug-file", log]

from orca import speech  # noqa: E402  (after the argument list Orca parses)

speech._initSpeechServer = lambda *args, **kwargs: None
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__.update(setProcessName=lambda name: False, otherOrcas=lambda: [])
sys.exit(launcher["main"]())
