#!/usr/bin/python3
"""Runs Orca, the screen reader, as /usr/bin/orca does, for a test:

  run_orca.py LOG [ORCA ARGUMENTS]

Orca's debug log goes to LOG one line at a time as it comes (Orca's own
--debug-file writes it in blocks, so a test could not read each key's
speech as it is spoken), at the level that holds every SPEECH OUTPUT line.
Orca's refusal to start beside another Orca of the same user is left out:
each test runs its own Orca on its own private buses, and tests run side by
side."""

import sys

ORCA = "/usr/bin/orca"

log = sys.argv[1]
sys.argv = [ORCA] + sys.argv[2:]
with open(ORCA, encoding="utf-8") as source:
    launcher = {"__name__": "orca_launcher", "__file__": ORCA}
    exec(compile(source.read(), ORCA, "exec"), launcher)
launcher["otherOrcas"] = lambda: []

from orca import debug  # noqa: E402  (after the launcher has set up its paths)

debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(log, "w", buffering=1, encoding="utf-8")
sys.exit(launcher["main"]())
