"""Measures our drop-down list against the platform's own combo box, under Wine on Xvfb.

The same input sequences go to two programs, each started afresh in one Wine prefix: the
platform's combo box (combo_probe.exe, a CBS_DROPDOWN box with the ten digit entries) and the real
window (form_probe.exe, whose list CB1 holds the same entries). Both append a line to a log
whenever what the list shows changes: its selected position, the text field's text and selection,
whether the field has the keyboard, whether the list is open, and how many times Click (the
selection changed) and Change (the field was edited) were raised. After every step of a sequence
the two must agree: the window's lists are the platform's combo box, so a difference is a fault
of the window.

Usage: list_differential_test.py BUILD_DIRECTORY [--show]
With --show it prints both programs' states after every step instead of testing.
"""
import json
import os
import subprocess
import sys
import tempfile
import time
import unittest

from wine_session import WineSession
from x_clipboard import set_clipboard

BUILD = None
SHOW = False
PROBE_TITLE = "combo probe"
FORM_TITLE = "CALCULO DE LA RESISTENCIA DE UN CONDUCTOR"
# The log is read once no line has come for this long: one input has then been dealt with.
SETTLE_SECONDS = 0.4

# Each row: a name, and the steps a person takes: keys as xdotool names them, "type TEXT", "paste
# TEXT" (Ctrl+V of TEXT put on the clipboard), "wheel down" over the text field, or a click on the
# arrow, the text field or an entry of the open list. Every sequence starts with the focus on the
# window's button.
SEQUENCES = [
    ("open by clicking the arrow, type a prefix", ["click arrow", "type am"]),
    ("open by clicking the arrow, type, Enter", ["click arrow", "type am", "Return"]),
    ("open with F4, type in another case", ["click field", "F4", "type VI"]),
    ("open with Alt+Down, type what no entry begins", ["click field", "alt+Down", "type x"]),
    ("open, type, Escape", ["click arrow", "type ro", "Escape"]),
    ("open, arrows down and up", ["click arrow", "Down", "Down", "Up"]),
    ("open, arrow, Enter", ["click arrow", "Down", "Down", "Return"]),
    ("open, click an entry", ["click arrow", "click row 4"]),
    ("click an entry, then type", ["click arrow", "click row 4", "type v"]),
    ("arrows with the list closed, then type", ["click field", "Down", "Down", "type az"]),
    ("arrow up at the first entry", ["click field", "Up"]),
    ("type with the list closed", ["click field", "type a"]),
    ("type closed, then open", ["click field", "End", "BackSpace", "BackSpace", "F4"]),
    ("type closed, open, Enter", ["click field", "shift+Home", "type ve", "F4", "Return"]),
    ("Backspace with the list open", ["click arrow", "type mar", "BackSpace", "BackSpace"]),
    ("Home and End with Shift", ["click field", "Home", "shift+End", "End", "shift+Home"]),
    ("open, type, Tab away", ["click arrow", "type gr", "Tab"]),
    ("choose with arrows, Tab away", ["click field", "Down", "Tab"]),
    ("open and close with the arrow", ["click arrow", "click arrow"]),
    ("close with F4 after typing", ["click field", "F4", "type b", "F4"]),
    ("open, arrow up at the first entry", ["click arrow", "Up"]),
    ("open, arrow, Escape", ["click arrow", "Down", "Escape"]),
    ("arrow down with nothing selected", ["click field", "type x", "Down"]),
    ("open with a text no entry begins", ["click field", "type x", "F4", "Down"]),
    ("open with an empty field", ["click field", "shift+Home", "BackSpace", "F4"]),
    ("Enter with the list closed", ["click field", "type a", "Return"]),
    ("click into the field of an open list", ["click arrow", "click field", "type o"]),
    # A choice, then a paste over the chosen text.
    ("click an entry, paste the same text", ["click arrow", "click row 2", "paste rojo "]),
    ("click an entry, wheel, paste the entry's text",
     ["click arrow", "click row 1", "wheel down", "paste rojo "]),
    ("choose with arrows, paste the same text",
     ["click field", "Down", "Down", "Down", "paste naranj"]),
    ("click an entry, paste another entry's text", ["click arrow", "click row 2", "paste azul"]),
    ("choose with arrows, paste the entry's text without its blank",
     ["click field", "Down", "Down", "paste rojo"]),
    ("click an entry, paste another entry's text over it twice",
     ["click arrow", "click row 2", "paste azul", "shift+Home", "paste azul"]),
    ("choose with arrows, paste, then type", ["click field", "Down", "paste rojo ", "type x"]),
]

COMPARED = ("position", "text", "selection", "focus", "open", "clicks", "changes")


class LoggedList:
    """One program under Wine with its log of what the list shows."""

    def __init__(self, session, exe, title):
        self.session = session
        handle, self.log = tempfile.mkstemp(prefix="list-", suffix=".log")
        os.close(handle)
        windows_log = session.wine("winepath", "--windows", self.log).strip()
        # The build's own launcher puts the Qt and compiler DLLs on Wine's path.
        self.process = subprocess.Popen([os.path.join(BUILD, "wine-run"), exe, windows_log],
                                        env=session.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = session.find_window(title, timeout=60)
        session.xdotool("windowfocus", "--sync", self.window)
        self.start = self.state()

    def lines(self):
        with open(self.log, encoding="ascii") as log:
            return [line for line in log.read().splitlines() if line.strip()]

    def state(self, timeout=15):
        """What the list shows once the last input has been dealt with."""
        deadline = time.monotonic() + timeout
        count, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            lines = self.lines()
            if len(lines) != count:
                count, since = len(lines), time.monotonic()
            elif count > 0 and time.monotonic() - since >= SETTLE_SECONDS:
                return json.loads(lines[-1])
            time.sleep(0.05)
        raise TimeoutError("the program logged nothing")

    def do(self, step):
        now = self.state()
        if step.startswith("type "):
            self.session.xdotool("type", "--delay", "40", step[len("type "):])
        elif step.startswith("paste "):
            set_clipboard(self.session.env, step[len("paste "):])
            self.session.xdotool("key", "ctrl+v")
        elif step == "wheel down":
            left, top, right, bottom = now["field"]
            self.session.xdotool("mousemove", "--sync", (left + right) // 2, (top + bottom) // 2,
                                 "click", "5")
        elif step == "click arrow":
            left, top, right, bottom = now["arrow"]
            self.click((left + right) // 2, (top + bottom) // 2)
        elif step == "click field":
            # Right of any text in the field, so the cursor goes to the end on either.
            left, top, right, bottom = now["field"]
            self.click(right - 4, (top + bottom) // 2)
        elif step.startswith("click row "):
            left, top, right = now["list"]
            row = int(step.split()[-1])
            self.click((left + right) // 2, top + row * now["row_height"] + now["row_height"] // 2)
        else:
            self.session.xdotool("key", "--delay", "40", step)
        return self.relative(self.state())

    def click(self, x, y):
        self.session.xdotool("mousemove", "--sync", x, y, "click", "1")

    def relative(self, state):
        """The state with Click and Change counted from the program's start."""
        state = dict(state)
        for count in ("clicks", "changes"):
            state[count] -= self.start[count]
        return state

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.remove(self.log)


def run(session, exe, title, steps):
    program = LoggedList(session, exe, title)
    try:
        return [program.do(step) for step in steps]
    finally:
        program.close()


def differences(platform, ours):
    """The fields that differ. The field's selection is hidden while it does not have the
    keyboard, on either, so then it is not compared."""
    found = []
    for field in COMPARED:
        if field == "selection" and not (platform["focus"] and ours["focus"]):
            continue
        if platform[field] != ours[field]:
            found.append(f"{field}: platform {platform[field]!r}, ours {ours[field]!r}")
    return found


class DropDownListAgainstThePlatform(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = WineSession()
        cls.probe = os.path.join(BUILD, "tests", "windows", "combo_probe.exe")
        cls.form = os.path.join(BUILD, "tests", "windows", "form_probe.exe")

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def test_every_sequence_leaves_both_lists_alike(self):
        for name, steps in SEQUENCES:
            with self.subTest(name):
                platform = run(self.session, self.probe, PROBE_TITLE, steps)
                ours = run(self.session, self.form, FORM_TITLE, steps)
                report = []
                for step, theirs, mine in zip(steps, platform, ours):
                    for difference in differences(theirs, mine):
                        report.append(f"after {step!r}: {difference}")
                if SHOW:
                    for step, theirs, mine in zip(steps, platform, ours):
                        print(f"{name} / {step}\n  platform {shown(theirs)}\n  ours     {shown(mine)}")
                self.assertFalse(report, "\n".join(report))


def shown(state):
    return {field: state[field] for field in COMPARED}


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    if "--show" in sys.argv:
        sys.argv.remove("--show")
        SHOW = True
    unittest.main(verbosity=2)
