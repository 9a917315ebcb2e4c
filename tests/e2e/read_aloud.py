#!/usr/bin/python3
"""Walks the running program with the real AT-SPI client, as a screen reader
does, and checks what a user who cannot see the screen is told: the main
screen, the tail-dragger empty C.G. screen and its loaded C.G. screen, each
reached and worked through the accessibility interfaces alone.

  read_aloud.py PID            walks and checks; exits 1 at the first fault
  read_aloud.py PID --print    also prints each window's tree, abridged, as
                               it first comes up

Needs a session bus with the accessibility bus launcher running, and the
program started with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1. The tree comes over
the bus a little after the screen changes, so every look is repeated until
it holds or VANTREL_E2E_PATIENCE seconds (20) have passed. Ends the program
with the main screen's Quit Program, pressed through the accessibility bus."""

import os
import sys
import time

import pyatspi

PATIENCE = float(os.environ.get("VANTREL_E2E_PATIENCE", "20"))

# Roles are compared by their AT-SPI constants: their display names differ
# between releases ("push button" on Debian 12 is "button" on Debian 13).
FRAME = pyatspi.ROLE_FRAME
LABEL = pyatspi.ROLE_LABEL
BUTTON = pyatspi.ROLE_PUSH_BUTTON
MARKER = pyatspi.ROLE_RADIO_BUTTON
BAR = pyatspi.ROLE_SCROLL_BAR
IMAGE = pyatspi.ROLE_IMAGE
MENU_BAR = pyatspi.ROLE_MENU_BAR
# The roles of nodes that hold nothing to read of their own.
STRUCTURE = {MENU_BAR, pyatspi.ROLE_POPUP_MENU}
# The roles a drawing's lines and shapes came out as.
DECORATION = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, IMAGE, pyatspi.ROLE_UNKNOWN, pyatspi.ROLE_DRAWING_AREA,
              pyatspi.ROLE_CANVAS}


class Fault(Exception):
    pass


def patiently(look, what):
    """Repeats look() until it gives something other than None or False."""
    deadline = time.monotonic() + PATIENCE
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = look()
            if found not in (None, False):
                return found
        except Exception as error:  # the tree changes under us: look again
            last_error = error
        time.sleep(0.2)
    raise Fault(f"{what}: not so after {PATIENCE:.0f} s" + (f" ({last_error})" if last_error else ""))


def program(pid):
    for application in pyatspi.Registry.getDesktop(0):
        try:
            if application is not None and application.get_process_id() == pid:
                application.clearCache()
                return application
        except Exception:
            continue
    return None


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in children(node):
        if child is not None and showing(child):
            yield child
            yield from descendants(child)


def frame(pid, name):
    """The program's showing window so named, by the name it is read by."""
    application = program(pid)
    if application is None:
        return None
    for window in children(application):
        if window is not None and window.name == name and showing(window):
            return window
    return None


def content(window):
    """The window's inside area: the child of the frame that is not its menu bar."""
    parts = [part for part in children(window) if part.getRole() not in STRUCTURE]
    if len(parts) != 1:
        raise Fault(f"{window.name!r}: {len(parts)} parts beside the menu bar, not one")
    return parts[0]


def read(node):
    """One line, as the client gives the node: role, name, description."""
    line = node.getRoleName()
    if node.name:
        line += f" {node.name!r}"
    if node.description:
        line += f" ({node.description})"
    return line


def print_tree(window):
    print(read(window))
    for part in children(window):
        if part.getRole() == MENU_BAR:
            print("  menu bar: " + ", ".join(item.name for item in children(part)))
            continue
        print("  " + read(part))
        for node in children(part):
            print("    " + read(node))
    print()


def find(window, role, name=None, description=None):
    for node in descendants(window):
        if node.getRole() == role and (name is None or node.name == name) and (
            description is None or node.description == description
        ):
            return node
    return None


def press(window, role, name):
    """Presses a button or selects a marker through the Action interface, as a screen reader does."""
    node = patiently(lambda: find(window, role, name), f"{window.name!r}: a {role} {name!r}")
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if not names:
        raise Fault(f"{role} {name!r} offers no action")
    action.doAction(0)
    return node


def result(pid, window_name, description, text):
    """Waits until a label described so reads the text."""
    return patiently(
        lambda: find(frame(pid, window_name), LABEL, text, description),
        f"{window_name!r}: a label {text!r} ({description})",
    )


def check_window(pid, name, print_trees):
    """The window comes up as a frame, read by its title without the blanks
    that centre it (and what it is for, where the title does not say it),
    and holds nothing unnamed that is only drawing."""
    window = patiently(lambda: frame(pid, name), f"a frame {name!r}")
    if window.getRole() != FRAME:
        raise Fault(f"{name!r} is read as a {window.getRoleName()}, not a frame")
    inside = content(window)
    patiently(lambda: inside.childCount > 0, f"{name!r}: its controls")
    for node in descendants(inside):
        if node.getRole() in DECORATION and not node.name:
            raise Fault(f"{name!r}: an unnamed {node.getRoleName()}, drawing read aloud")
        if not node.name and not node.description and node.getRole() != LABEL:
            raise Fault(f"{name!r}: a {node.getRoleName()} that says nothing")
    if print_trees:
        print_tree(window)
    return window


def order_of(window):
    return [(node.getRole(), node.name) for node in children(content(window))]


def check_main_screen(pid, print_trees):
    window = check_window(pid, "Vantrel Your Aircraft V 1.2", print_trees)
    for other in children(program(pid)):
        if other.name != other.name.strip():
            raise Fault(f"a window read with its centring blanks: {other.name!r}")
    order = order_of(window)
    if order[0] != (LABEL, "Vantrel Program for Homebuilt Aircraft"):
        raise Fault(f"the main screen is not read from its heading: {order[0]}")
    markers = [name for role, name in order if role == MARKER]
    expected = ["Information on this program", "Adjust Design C.G.Range", "3 point Tail-Dragger", "Tricycle Gear"]
    if markers != expected:
        raise Fault(f"the main screen's markers are read as {markers}, not {expected}")
    # Their order is their order on the screen.
    tops = [find(window, MARKER, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS).y for name in markers]
    if tops != sorted(tops):
        raise Fault(f"the markers are not read top to bottom: {tops}")
    quit_at = order.index((BUTTON, "Quit Program"))
    if quit_at < max(order.index((MARKER, name)) for name in markers):
        raise Fault("Quit Program is read before the markers")
    photograph = find(window, IMAGE)
    if photograph is None or not photograph.name.startswith("Photograph of a home-built biplane"):
        raise Fault(f"the photograph is read as {photograph and photograph.name!r}")
    print(f"Form1: a frame, read from its heading; markers top to bottom, then Quit Program; {photograph.name!r}")
    return window


def check_taildragger(pid, print_trees):
    # The title does not say what the window is for: its heading does.
    name = "Weight and Balance V 1.2, Calculate Empty C.G. for Taildragger"
    window = check_window(pid, name, print_trees)
    order = order_of(window)
    if order[0] != (LABEL, "Calculate Empty C.G. for Taildragger"):
        raise Fault(f"Form2 is not read from its heading: {order[0]}")
    if order.index((BUTTON, "Calculate Empty C.G.")) < order.index((LABEL, "d5")):
        raise Fault("Form2's buttons are read before the diagram above them")
    if len(order) > 40:
        raise Fault(f"Form2 reads {len(order)} nodes: its drawing is read aloud")

    # A result says what it is and in which unit.
    press(window, BUTTON, "Calculate Empty C.G.")
    result(pid, name, "Calculate Empty C.G., in. aft of datum", "7.11")
    print("Form2: 'Calculate Empty C.G.' pressed: 7.11 (Calculate Empty C.G., in. aft of datum)")

    # A bar's value is the one its label shows, which the calculations read
    # (the bar itself stands at 250); set through the Value interface, the
    # bar echoes into its label, and the next calculation reads the label.
    bar = patiently(lambda: find(frame(pid, name), BAR, "RW"), "Form2: the RW bar")
    if bar.queryValue().currentValue != 235:
        raise Fault(f"Form2: the RW bar's value is {bar.queryValue().currentValue}, not its label's 235")
    bar.queryValue().currentValue = 300
    result(pid, name, "RW", "300")
    press(window, BUTTON, "Calculate Empty Wt.")
    result(pid, name, "Calculate Empty Wt., Lbs.", "557")  # 300 + 234 + 23
    print("Form2: RW set to 300 through its value: its label reads 300, the empty weight 557 (Lbs.)")
    return window


def check_loaded(pid, print_trees):
    name = "Calculate loaded  C.G. position"
    window = check_window(pid, name, print_trees)
    # The carried values, by their captions.
    result(pid, name, "Empty Weight", "557")
    result(pid, name, "d1", "7.11")
    result(pid, name, "Aircraft range for C.G is, ins aft of Datum", "?")
    order = order_of(window)
    at = order.index((BUTTON, "Calculate C.G."))
    if order[at + 2] != (LABEL, "ins aft of Datum"):
        raise Fault(f"the C.G. result is not read with its unit: {order[at:at + 3]}")
    press(window, BUTTON, "Calculate C.G.")
    # 557 pounds at 7 inches (the carried 7.11) and the pilot's 150 at 0.
    result(pid, name, "Calculate C.G., ins aft of Datum", "5.51")
    print("Form4: carried 557 (Empty Weight), 7.11 (d1), ? (the range); 'Calculate C.G.' pressed: 5.51")
    return window


def main(argv):
    pid = int(argv[1])
    print_trees = "--print" in argv[2:]
    try:
        main_screen = check_main_screen(pid, print_trees)
        press(main_screen, MARKER, "3 point Tail-Dragger")
        taildragger = check_taildragger(pid, print_trees)
        press(taildragger, MARKER, "Next Step")
        check_loaded(pid, print_trees)
        press(check_window(pid, "Vantrel Your Aircraft V 1.2", False), BUTTON, "Quit Program")
    except Fault as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
