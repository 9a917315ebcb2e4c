#!/usr/bin/python3
"""Reads and drives the running program through the accessibility bus, as a
screen reader would; the end-to-end tests use it where no X display shows
the program (Wayland). Needs a session bus with the accessibility bus
launcher running, and the program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.

  accessible.py PID shows NAME [ROLE]          waits until an object so named is shown
  accessible.py PID says WORDS                 waits until a shown object's name holds the words
                                               (a message box's text, for one)
  accessible.py PID state NAME ROLE checked|unchecked
                                               waits until it is (or is not) checked
  accessible.py PID press NAME                 presses the push button so named

A ROLE is named as AT-SPI names it on Debian 12 ("frame", "radio button",
"push button") and compared by its AT-SPI constant, which does not change
between releases as the names do ("push button" is "button" on Debian 13).

Every command waits up to VANTREL_E2E_PATIENCE seconds (20) and exits 1 when
what it waits for does not come."""

import os
import sys
import time

import pyatspi


def objects(node):
    """Every showing object under node, depth first."""
    try:
        if not node.getState().contains(pyatspi.STATE_SHOWING) and node.getRole() != pyatspi.ROLE_APPLICATION:
            return
        yield node
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                yield from objects(child)
    except Exception:  # the tree changes under us: try again on the next round
        return


def program(pid):
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:
            continue
    return None


def role_constant(role):
    """ "push button" gives pyatspi.ROLE_PUSH_BUTTON."""
    return getattr(pyatspi, "ROLE_" + role.upper().replace(" ", "_"))


def find(pid, name, role=None):
    application = program(pid)
    if application is None:
        return None
    wanted = None if role is None else role_constant(role)
    for node in objects(application):
        if node.name == name and (wanted is None or node.getRole() == wanted):
            return node
    return None


def saying(pid, words):
    application = program(pid)
    if application is None:
        return None
    for node in objects(application):
        if words in (node.name or ""):
            return node
    return None


def main(argv):
    pid, command, name = int(argv[1]), argv[2], argv[3]
    deadline = time.monotonic() + float(os.environ.get("VANTREL_E2E_PATIENCE", "20"))
    while time.monotonic() < deadline:
        if command == "shows" and find(pid, name, argv[4] if len(argv) > 4 else None):
            return 0
        if command == "says" and saying(pid, name):
            return 0
        if command == "state":
            node = find(pid, name, argv[4])
            if node is not None and node.getState().contains(pyatspi.STATE_CHECKED) == (argv[5] == "checked"):
                return 0
        if command == "press":
            node = find(pid, name, "push button")
            if node is not None:
                node.queryAction().doAction(0)
                return 0
        time.sleep(0.2)
    print(f"accessible.py: {command} {name!r}: not found in time", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
