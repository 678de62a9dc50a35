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

from orca import debug


def leave_out_speech_server():
    """Each release starts its speech server in another place: Orca 51 in its speech
    manager, Orca 48 in orca.speech (importable only after orca.orca from Orca 44 on) as
    _init_speech_server, Orca 43 there as _initSpeechServer."""
    try:
        from orca import speech_manager
    except ImportError:
        pass
    else:
        speech_manager.SpeechManager._init_server = lambda self: None
        return
    from orca import orca  # noqa: F401
    from orca import speech
    for name in ("_init_speech_server", "_initSpeechServer"):
        if hasattr(speech, name):
            setattr(speech, name, lambda *args, **kwargs: None)
            return
    sys.exit("orca_launcher.py: no speech server start found in this Orca")


debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
leave_out_speech_server()
sys.argv = ["orca"]
launcher = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
# Orca 51 names them set_process_name and other_orcas.
launcher["main"].__globals__.update(setProcessName=lambda name: False, otherOrcas=lambda: [],
                                    set_process_name=lambda name: False,
                                    other_orcas=lambda: [])
sys.exit(launcher["main"]())
