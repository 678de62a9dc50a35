#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs Debian's Orca without a voice, its speech written line by line to a log.

Usage: orca_launcher.py LOG_FILE

Orca's --debug-file logs everything through a buffered file; here the log is opened
line-buffered and takes only what Orca logs at its info level, the utterances among it, so
that each utterance can be read as soon as it is spoken and Orca stays quick to answer the
program's key checks. The speech server is left out (on a machine without audio it stalls
Orca), and Orca neither renames itself nor looks for other instances of itself, so that
Orcas of tests running side by side leave each other alone.
"""

import runpy
import sys

from orca import debug, speech

debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
speech._initSpeechServer = lambda *args, **kwargs: None
sys.argv = ["orca"]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
launcher["main"].__globals__.update(setProcessName=lambda name: False, otherOrcas=lambda: [])
sys.exit(launcher["main"]())
