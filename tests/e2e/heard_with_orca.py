#!/usr/bin/python3
"""Walks one road through the running program by keyboard alone, with Orca
reading it, and checks what Orca says, key by key, from its debug log:

  heard_with_orca.py ORCA_LOG taildragger|tricycle [--listen]

Each step presses keys through the X server (xdotool), waits until Orca has
said what the step expects (in that order, within VANTREL_E2E_PATIENCE
seconds, 20 by default) and until Orca has gone quiet, then checks that the
numbers said are exactly the ones expected: a bar says the value its label
shows and no other, a result is said with its unit. Percentages that Orca
adds of its own are not counted. Prints what Orca said at each key; exits 1
at the first step that does not hold. The road ends back on the main screen,
by File, Exit. With --listen it presses the same keys and prints what Orca
says, checking nothing."""

import os
import re
import subprocess
import sys
import time

PATIENCE = float(os.environ.get("VANTREL_E2E_PATIENCE", "20"))
QUIET = 0.3  # seconds without speech after which Orca has said all for a key
LISTEN = 1.5  # seconds of quiet that end a step with --listen

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{'.*)?$", re.DOTALL)
# A number as said: "235", "-5", "7.11", "-.98", but not the 2 of "d2".
NUMBER = re.compile(r"(?<![\w.])-?(?:\d+(?:\.\d+)?|\.\d+)")
PERCENTAGE = re.compile(r"\d+ percent")
CACHE_CLEARED = "GENERATOR: Clearing cache."
LOG_INDENT = " " * 18  # before each further line of a timed entry in Orca's log


class Fault(Exception):
    pass


class Step:
    """Keys, then what Orca must say, in order; `numbers`, when given, are
    all the numbers it may say; `plain` are said phrases whose utterance
    must hold no run of blanks (no utterance may hold a tab)."""

    def __init__(self, what, keys, said, numbers=None, plain=(), fresh=False, window=None):
        self.what = what
        self.keys = keys
        self.said = said
        self.numbers = numbers
        self.plain = plain
        self.fresh = fresh
        self.window = window  # the title of the window that has the keyboard after it


def opens(what, keys, window, focused):
    return Step(what, keys, [window, focused], window=window)


def title(window):
    """Orca's where-am-I for the window: its title, Orca key and keypad Enter.
    Asked on a bar, where Enter does nothing: when Orca answers Qt 6.4 late
    (after 100 ms, on a busy machine), Qt hands the keys of Orca's own
    commands on to the program as well, and Enter would press a button."""
    return Step("where am I: the title", ["Insert+KP_Enter"], [window])


def bar(keys, name, value):
    return Step(f"to the bar {name}", keys, [name, value], [value])


def step(key, value):
    return Step(f"{key} on the bar", [key], [value], [value])


def button(keys, name, told=None):
    """A button reached; one that has filled its result says it again. (Orca
    48 says what it last knew of the button for up to two seconds, so the
    step first waits until it has forgotten.)"""
    return Step(f"to {name}", keys, [name] + ([told] if told else []), numbers_in(told), fresh=bool(told))


def calculate(result):
    return Step("space on the button", ["space"], [result], numbers_in(result))


def numbers_in(text):
    return NUMBER.findall(text or "")


def file_exit(back_to):
    """File, Exit: Alt held, as a user holds it while Orca runs."""
    return Step("File, Exit", ["alt+f", "x"], [back_to], window=back_to)


MAIN = "Vantrel Your Aircraft V 1.2"
FORM2 = "Weight and Balance V 1.2, Calculate Empty C.G. for Taildragger"
FORM4 = "Calculate loaded  C.G. position"
FORM5 = "V 1.2, Calculate Empty C.G. Position for Tricycle Gear"
FORM6 = "Calculate the loaded C.G. position"

# The taildragger road. Form2's labels start at other numbers than their
# bars (235 where RW stands at 250); the results come from the labels and
# go on to Form4, whose pilot counts as its label's 150. Then one step on
# every bar, and the loaded results again from what the steps left.
TAILDRAGGER = [
    Step("the program starts", [], [MAIN, "Information on this program"]),
    Step("to the tail-dragger marker", ["Tab"], ["3 point Tail-Dragger"]),
    opens("the marker chosen: Form2", ["space"], FORM2, "Exit"),
    bar(["Tab"], "RW", "235"),
    title(FORM2),
    bar(["Tab"], "LW", "234"),
    bar(["Tab"], "TW", "23"),
    button(["Tab"], "Calculate Empty C.G."),
    calculate("7.11 in. aft of datum"),
    button(["Tab"], "Calculate Empty Wt."),
    calculate("492 Lbs."),
    bar(["Tab"], "d2 in.", "152"),
    step("Right", "101"),
    button(["shift+Tab"], "Calculate Empty Wt.", "492 Lbs."),
    button(["shift+Tab"], "Calculate Empty C.G.", "7.11 in. aft of datum"),
    bar(["shift+Tab"], "TW", "23"),
    step("Right", "26"),
    # No two values in a row the same: Orca 43 would not say the second.
    bar(["shift+Tab"], "LW", "234"),
    step("Left", "249"),
    bar(["shift+Tab"], "RW", "235"),
    step("Right", "251"),
    Step("where am I: the bar", ["KP_Enter"], ["RW", "251"], ["251"]),
    button(["shift+Tab"], "Exit"),
    Step("to the range marker", ["shift+Tab"], ["Enter aircraft C.G. range"], []),
    Step("to Next Step", ["shift+Tab"], ["Next Step"], []),
    opens("Next Step: Form4", ["space"], FORM4, "Calculate C.G."),
    calculate("5.36 ins aft of Datum"),
    button(["Tab"], "Calculate Total Weight"),
    calculate("642 Lbs"),
    button(["Tab"], "Exit"),
    # Orca 43 does not say a new value that equals the last one it said, of
    # whichever bar: the steps (Right, Left, and Page Down for a large step)
    # are chosen so that no two values in a row are the same.
    bar(["Tab"], "Empty Weight", "492"),
    title(FORM4),
    step("Right", "401"),
    bar(["Tab"], "d1", "7.11"),
    step("Right", "1"),
    bar(["Tab"], "Weight of fuel", "0"),
    step("Page_Down", "10"),
    bar(["Tab"], "d3", "0"),
    step("Right", "1"),
    bar(["Tab"], "Pilot weight", "150"),
    step("Page_Down", "50"),
    bar(["Tab"], "d4", "0"),
    step("Right", "1"),
    bar(["Tab"], "Passenger wt. passenger", "0"),
    step("Page_Down", "25"),
    bar(["Tab"], "d5", "0"),
    step("Right", "1"),
    bar(["Tab"], "Baggage wt.", "0"),
    step("Page_Down", "10"),
    bar(["Tab"], "Oil Weight", "0"),
    step("Right", "1"),
    bar(["Tab"], "d6", "0"),
    step("Page_Down", "10"),
    bar(["Tab"], "d7", "0"),
    step("Left", "-1"),  # d7 stands at its right end, 0
    bar(["Tab"], "Other ?", "0"),
    step("Page_Down", "25"),
    bar(["Tab"], "d9", "0"),
    step("Right", "1"),
    button(["Tab"], "Calculate C.G.", "5.36 ins aft of Datum"),
    calculate("1.17 ins aft of Datum"),  # 610 / 522
    button(["Tab"], "Calculate Total Weight", "642 Lbs"),
    calculate("522 Lbs"),
    file_exit(MAIN),
]

# The tricycle road, after a look at the information and help texts: Next
# Step before any calculation carries no numbers to Form6, whose bars then
# say none and whose calculation fails with a message box; back on Form5
# the results, carried on; then one step on every bar of Form6. Each key is
# a step of its own where the focus passes a control that says a number.
TRICYCLE = [
    Step("the program starts", [], [MAIN, "Information on this program"]),
    opens("the information marker chosen: Form3", ["space"], "V 1.2, Information on this program", "Exit to program"),
    Step("to the text", ["Tab"], ["Information on this program", "If the designer shows a datum"],
         plain=["If the designer shows a datum"]),
    Step("back", ["Tab", "space"], [MAIN]),
    Step("Help", ["alt+h"], ["Help -  How to weigh aircraft", "Contents:-"], plain=["Contents:-"]),
    Step("the next line", ["Down"], ["1.What is weight and balance explained"],
         plain=["1.What is weight and balance explained"]),
    Step("back", ["Tab", "space"], [MAIN]),
    Step("to the tricycle marker", ["Tab", "Tab", "Tab"], ["Tricycle Gear"]),
    opens("the marker chosen: Form5", ["space"], FORM5, "RW"),
    title(FORM5),
    Step("to Next Step", ["shift+Tab"], ["Next Step"]),
    Step("Next Step before any calculation: Form6", ["space"], [FORM6, "Empty wt."], []),
    button(["shift+Tab"], "Exit"),
    button(["shift+Tab"], "Calculate Total Weight"),
    Step("the calculation fails: its message box", ["space"],
         ["Total weight", "The empty weight has not been calculated yet", "OK"]),
    Step("the box closed", ["Return"], ["Calculate Total Weight"], []),
    button(["Tab"], "Exit"),
    Step("to the bar Empty wt., carried empty", ["Tab"], ["Empty wt."], []),
    bar(["Tab"], "Fuel wt", "0"),
    bar(["Tab"], "Pilot wt.", "150"),
    bar(["Tab"], "Other ?", "0"),
    Step("to the bar d1, carried empty", ["Tab"], ["d1"], []),
    bar(["shift+Tab"], "Other ?", "0"),
    bar(["shift+Tab"], "Pilot wt.", "150"),
    bar(["shift+Tab"], "Fuel wt", "0"),
    Step("back to the bar Empty wt.", ["shift+Tab"], ["Empty wt."], []),
    file_exit(MAIN),
    opens("the marker chosen again: Form5 as it was left", ["space"], FORM5, "Next Step"),
    bar(["Tab"], "RW", "250"),
    bar(["Tab"], "LW", "250"),
    bar(["Tab"], "NW", "100"),
    button(["Tab"], "Calc Empty C.G."),
    calculate("-5. ins fwd of Datum"),
    button(["Tab"], "Calc Empty Weight"),
    calculate("600 Lbs"),
    button(["Tab"], "Exit"),
    Step("to the range marker", ["Tab"], ["Enter aircraft C.G. limits"], []),
    bar(["Tab"], "d2", "-30"),
    step("Left", "-1"),  # d2 stands at its right end, 0
    Step("to the range marker", ["shift+Tab"], ["Enter aircraft C.G. limits"], []),
    button(["shift+Tab"], "Exit"),
    button(["shift+Tab"], "Calc Empty Weight", "600 Lbs"),
    button(["shift+Tab"], "Calc Empty C.G.", "-5. ins fwd of Datum"),
    bar(["shift+Tab"], "NW", "100"),
    step("Right", "51"),
    bar(["shift+Tab"], "LW", "250"),
    step("Right", "201"),
    bar(["shift+Tab"], "RW", "250"),
    step("Page_Down", "250"),
    Step("to Next Step", ["shift+Tab"], ["Next Step"]),
    Step("Next Step: Form6 as it was left, the empty weight carried", ["space"], [FORM6, "Empty wt.", "600"]),
    title(FORM6),
    button(["shift+Tab"], "Exit"),
    button(["shift+Tab"], "Calculate Total Weight"),
    calculate("750. Lbs"),
    button(["shift+Tab"], "Calculate C.G."),
    calculate("-9. ins fwd of Datum"),
    button(["Tab"], "Calculate Total Weight", "750. Lbs"),
    button(["Tab"], "Exit"),
    bar(["Tab"], "Empty wt.", "600"),
    step("Right", "201"),
    bar(["Tab"], "Fuel wt", "0"),
    step("Page_Down", "10"),
    bar(["Tab"], "Pilot wt.", "150"),
    step("Right", "1"),
    bar(["Tab"], "Other ?", "0"),
    step("Page_Down", "25"),
    # The distances to the left of the datum stand at their right end, 0.
    bar(["Tab"], "d1", "-5"),
    step("Left", "-1"),
    bar(["Tab"], "d3", "-25"),
    step("Page_Up", "-10"),
    bar(["Tab"], "d4", "-25"),
    step("Left", "-1"),
    bar(["Tab"], "d8", "0"),
    step("Page_Down", "-25"),  # d8 runs from 150 at its left end to -150
    bar(["Tab"], "Pass. wt.", "0"),
    step("Right", "1"),
    bar(["Tab"], "Bag. wt.", "0"),
    step("Page_Down", "10"),
    bar(["Tab"], "Oil wt.", "0"),
    step("Right", "1"),
    bar(["Tab"], "d5", "0"),
    step("Page_Down", "10"),
    bar(["Tab"], "d6", "0"),
    step("Right", "1"),
    bar(["Tab"], "d7", "-25"),
    step("Left", "-1"),
    button(["Tab"], "Calculate C.G.", "-9. ins fwd of Datum"),
    calculate("-3.65 ins fwd of Datum"),  # -908 / 249
    button(["Tab"], "Calculate Total Weight", "750. Lbs"),
    calculate("249. Lbs"),
    file_exit(MAIN),
]

ROADS = {"taildragger": TAILDRAGGER, "tricycle": TRICYCLE}


class Speech:
    """What Orca has said, read from its debug log as it grows; and how
    often Orca 48 has cleared what it keeps of the objects it presented
    (every two seconds), which Orca 43 never logs."""

    def __init__(self, path):
        self.path = path
        self.read_to = 0
        self.partial = ""
        self.pending = None
        self.cache_cleared = 0

    def new(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.read_to)
                text = log.read()
                self.read_to = log.tell()
        except FileNotFoundError:
            return []
        text = self.partial + text
        lines = text.split("\n")
        self.partial = lines.pop()  # a line still being written
        said = []
        for line in lines:
            if self.pending is not None:  # an utterance that ran over a line break,
                self.pending += "\n" + line.removeprefix(LOG_INDENT)  # which the log indents
            elif "SPEECH OUTPUT: '" in line:
                self.pending = line
            elif CACHE_CLEARED in line:
                self.cache_cleared += 1
            if self.pending is not None:
                found = UTTERANCE.search(self.pending)
                if found:
                    said.append(found.group(1))
                    self.pending = None
        return said

    def forget(self):
        """Waits until Orca no longer holds what it last knew of an object,
        where it holds it at all, and gives what was said meanwhile."""
        said = self.new()
        if not self.cache_cleared:
            return said
        cleared = self.cache_cleared
        deadline = time.monotonic() + PATIENCE
        while self.cache_cleared == cleared and time.monotonic() < deadline:
            time.sleep(0.05)
            said += self.new()
        return said


def press(key):
    if key.startswith("Insert+"):  # the Orca key, held
        subprocess.run(["xdotool", "keydown", "Insert", "key", key.split("+", 1)[1], "keyup", "Insert"], check=True)
    elif key.startswith("alt+"):
        # While Orca runs, a quick Alt+key does not reach the menu: Alt is held a while.
        subprocess.run(["xdotool", "keydown", "alt", "sleep", "0.3", "key", key.split("+", 1)[1], "sleep", "0.1",
                        "keyup", "alt"], check=True)
    else:
        subprocess.run(["xdotool", "key", key], check=True)


def active_window():
    found = subprocess.run(["xdotool", "getactivewindow", "getwindowname"], capture_output=True, text=True)
    return found.stdout.strip()


def has_keyboard(window):
    """Whether the window so named (its frame's name begins with its title)
    is the active one: a key pressed before the window manager has given it
    the keyboard would go to the window before it."""
    return window is None or normal(window).startswith(normal(active_window()) or "(none)")


def normal(text):
    return " ".join(text.split())


def said_in_order(said, phrases):
    heard = " | ".join(normal(utterance) for utterance in said)
    at = 0
    for phrase in phrases:
        found = heard.find(normal(phrase), at)
        if found < 0:
            return False
        at = found + len(normal(phrase))
    return True


def numbers_said(said):
    numbers = []
    for utterance in said:
        numbers += NUMBER.findall(PERCENTAGE.sub("", utterance))
    return numbers


def walk(speech, road, listen=False):
    started = time.monotonic()
    for number, current in enumerate(road, 1):
        said = speech.forget() if current.fresh else []
        for key in current.keys:
            press(key)
        deadline = time.monotonic() + PATIENCE
        last_heard = time.monotonic()
        while True:
            new = speech.new()
            if new:
                said += new
                last_heard = time.monotonic()
            complete = (said_in_order(said, current.said) and has_keyboard(current.window)) or listen
            if complete and time.monotonic() - last_heard >= (LISTEN if listen else QUIET):
                break
            if time.monotonic() > deadline:
                if complete:
                    break
                raise Fault(f"step {number} ({current.what}): expected {current.said}, heard {said}; "
                            f"the keyboard is with {active_window()!r}")
            time.sleep(0.05)
        keys = " ".join(current.keys) or "(none)"
        print(f"{time.monotonic() - started:6.1f} {keys:<34} {' | '.join(said)}")
        if listen:
            continue
        if any("\t" in utterance for utterance in said):
            raise Fault(f"step {number} ({current.what}): a tab character said: {said}")
        for phrase in current.plain:
            for utterance in said:
                if normal(phrase) in normal(utterance) and "  " in utterance:
                    raise Fault(f"step {number} ({current.what}): blanks said with {utterance!r}")
        if current.numbers is not None and numbers_said(said) != current.numbers:
            raise Fault(f"step {number} ({current.what}): numbers said {numbers_said(said)}, "
                        f"expected {current.numbers}: {said}")


def main(argv):
    speech = Speech(argv[1])
    try:
        walk(speech, ROADS[argv[2]], "--listen" in argv[3:])
    except Fault as fault:
        print(f"FAIL: {fault}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
