"""Listens to the real resistor-code with the Orca screen reader: the window is driven with the
keyboard, as a blind user drives it, and with the mouse and its wheel, and what Orca says is read
from its debug log, where every utterance is a line "SPEECH OUTPUT: '...'", whether or not a
speech synthesiser answers. Orca is told to use none, so that nothing waits for one.

Each step waits for what Orca is expected to say about it, and the next step's utterances come
after anything more it said: a step that should be heard saying nothing is followed by one whose
utterance is known, and each session ends with such a step.

Usage: orca_test.py PATH_TO_RESISTOR_CODE
"""
import json
import os
import re
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from x_session import XSession

PROGRAM = None
TITLE = "CALCULO DE LA RESISTENCIA DE UN CONDUCTOR"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*[\[{]")
# Orca's own preferences: no speech server and no braille display (there are none to wait for),
# no echo of the keys pressed (they are not what this test listens for).
PREFERENCES = {"speechServerFactory": "", "enableBraille": False, "enableKeyEcho": False,
               "enableEchoByCharacter": False, "enableEchoByWord": False,
               "enableEchoBySentence": False, "firstStart": False}
# Orca runs this from its preferences folder at start: its debug log is then written line by line,
# not in blocks, so that the test reads each utterance as it is made.
CUSTOMIZATIONS = """import orca.debug
if orca.debug.debugFile:
    orca.debug.debugFile.reconfigure(line_buffering=True)
"""

# A keyboard session choosing 4700 ohms at 5 % and pressing OK twice, and what a person hears
# after each key: these lines, in this order, and nothing else. The focus starts on OK; Tab goes
# to CB2, CB3, "SALIR  ", CB1, CB4 and back to OK.
SESSION = [
    ("Tab", ["2a   cifra   editable combo box", "negr"]),
    *[("Down", [entry]) for entry in ("marron", "rojo", "naranj", "amari", "verd", "azul",
                                      "violet")],
    ("Tab", ["No.  de ceros editable combo box", "negr"]),
    ("Down", ["marron"]),
    ("Down", ["rojo"]),
    ("Tab", ["SALIR   push button"]),
    ("Tab", ["1era cifra  editable combo box", "negr"]),
    *[("Down", [entry]) for entry in ("marron", "rojo", "naranj", "amari")],
    ("Tab", ["Toleranc. editable combo box", "plata"]),
    ("Down", ["or"]),
    ("Tab", ["OK push button"]),
    # OK keeps the focus; the result is heard in the words the panel shows.
    ("space", ["notification R =  4700 \u03a9 \u00b1 5 %"]),
    # OK again shows the same result: nothing new is said.
    ("space", []),
    ("Tab", ["2a   cifra   editable combo box", "violet"]),
]
# Six bands chosen from the window's menu with the Menu key, then 2210 ohms at 1 % and 50 ppm/K
# chosen with the keys. Tab goes to CB2, the third digit's CB5, the multiplier's CB3, "SALIR  ",
# CB1, CB4, the coefficient's CB6 and back to OK.
SIX_BANDS = [
    # The menu opens with no entry marked; what Orca says of it then is not compared here.
    ("Menu", None),
    ("Up", ["6 bandas"]),
    # The menu closes and the keyboard is back on OK.
    ("Return", ["OK push button"]),
    ("Tab", ["2a   cifra   editable combo box", "negr"]),
    ("Down", ["marron"]),
    ("Down", ["rojo"]),
    ("Tab", ["3ra cifra editable combo box", "negr"]),
    ("Down", ["marron"]),
    ("Tab", ["Multiplic. editable combo box", "negr"]),
    ("Down", ["marron"]),
    ("Tab", ["SALIR   push button"]),
    ("Tab", ["1era cifra  editable combo box", "negr"]),
    ("Down", ["marron"]),
    ("Down", ["rojo"]),
    ("Tab", ["Toleranc. editable combo box", "plata"]),
    ("Up", ["rojo"]),
    ("Up", ["marron"]),
    ("Tab", ["Coef. temp. editable combo box", "negr"]),
    ("Down", ["marron"]),
    ("Down", ["rojo"]),
    ("Tab", ["OK push button"]),
    # The result in the panel's words, the coefficient included, once.
    ("space", ["notification R =  2210 \u03a9 \u00b1 1 % 50 ppm/K"]),
    ("space", []),
    ("Tab", ["2a   cifra   editable combo box", "rojo"]),
]
# Choices made with the mouse, and the wheel turned over the lists' fields, which chooses nothing:
# nothing is heard of it, whether the list has the keyboard or not.
MOUSE = [
    # The keyboard goes to the list as it opens, and comes back to its field with the choice: the
    # field is heard with the chosen entry.
    ("click CB2 arrow", ["2a   cifra   editable combo box expanded", "List with 10 items"]),
    ("click CB2 entry 4", ["2a   cifra   editable combo box", "amari"]),
    ("wheel down over CB2", []),
    ("wheel down over CB2", []),
    # The arrow key steps on from the entry chosen with the mouse.
    ("Down", ["verd"]),
    # Over another list the wheel neither takes the keyboard nor chooses there.
    ("wheel up over CB3", []),
    ("wheel down over CB3", []),
    ("Down", ["azul"]),
    ("Tab", ["No.  de ceros editable combo box", "negr"]),
    ("click CB3 arrow", ["List with 10 items"]),
    ("click CB3 entry 2", ["No.  de ceros editable combo box", "rojo"]),
    ("Tab", ["SALIR   push button"]),
]
# Never heard: talk of the text selection that a chosen entry and a field reached with Tab have
# ("selected" and "unselected" alike).
NEVER = ["selected", "Selection deleted"]
KEY_PRESSED = re.compile(r"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'")
# Where the window places the lists the sessions click, at scale 1 in its client area (its
# description's twips, 15 to a pixel): (x, y, width, height), and the number of entries.
LISTS = {"CB2": ((112, 32, 81, 21), 10), "CB3": ((208, 32, 81, 21), 10)}
# A list's popup takes no button release for a double-click interval after it opens (Qt's, 400 ms
# on X without desktop settings), so that the click which opened it chooses nothing; a person's
# click on an entry comes later than that.
DOUBLE_CLICK_SECONDS = 0.4
# The longest a step may take to be heard.
STEP_SECONDS = 15


class ListeningSession:
    """An X display with the accessibility bus, Orca, and the program."""

    def __init__(self):
        self.session = XSession()
        self.processes = []
        self.folder = tempfile.TemporaryDirectory(prefix="orca-")
        prefs = os.path.join(self.folder.name, "prefs")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w", encoding="utf-8") as file:
            json.dump({"general": PREFERENCES, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(PREFERENCES, profile=["Default", "default"])}},
                      file)
        with open(os.path.join(prefs, "orca-customizations.py"), "w", encoding="utf-8") as file:
            file.write(CUSTOMIZATIONS)
        self.log = os.path.join(self.folder.name, "orca.log")
        env = dict(self.session.env, HOME=self.folder.name)
        # Each in its own process group, so that what it starts ends with it.
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env)
        self.start(["orca", "--replace", "--user-prefs", prefs, "--debug-file", self.log], env)
        # Orca listens for events once it says its start-up is complete; a window that got the
        # keyboard before that would never be announced.
        self.wait_for(lambda: os.path.exists(self.log)
                      and "ORCA: Startup complete notification made" in self.text(), timeout=60)
        self.popup_shown_at = None
        self.program = self.start([PROGRAM], env)
        self.window = self.session.find_window(TITLE)
        self.session.xdotool("windowfocus", "--sync", self.window)

    def start(self, command, env):
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    def text(self):
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return log.read()

    def heard(self):
        return [match.group(1) for match in SPOKEN.finditer(self.text())]

    def keys_seen(self):
        """How many key presses Orca has seen."""
        return len(KEY_PRESSED.findall(self.text()))

    def wait_for(self, condition, timeout=30):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return True

    def act(self, action):
        """Does a step: "click LIST arrow", "click LIST entry ROW", "wheel down|up over LIST", or
        presses the key so named. Returns whether it was done."""
        words = action.split()
        if words[0] == "click" and words[2] == "arrow":
            return self.click_arrow(words[1])
        if words[0] == "click":
            return self.click_entry(words[1], int(words[3]))
        if words[0] == "wheel":
            return self.turn_wheel(words[3], words[1] == "down")
        seen = self.keys_seen()
        self.session.xdotool("key", action)
        return self.wait_for(lambda: self.keys_seen() > seen, STEP_SECONDS)

    def popups(self):
        """The program's shown windows other than its main window."""
        return [window for window in self.session.xdotool(
            "search", "--onlyvisible", "--pid", self.program.pid).split()
            if int(window) != self.window]

    def click_arrow(self, name):
        (x, y, width, height), _ = LISTS[name]
        self.session.xdotool("mousemove", "--window", self.window, x + width - 6,
                             y + height // 2, "click", "1")
        if not self.wait_for(lambda: self.popups(), STEP_SECONDS):
            return False
        self.popup_shown_at = time.monotonic()
        return True

    def click_entry(self, name, row):
        """Clicks the row of the list's open popup, which shows every entry."""
        _, entries = LISTS[name]
        popup = self.popups()[0]
        geometry = dict(line.split("=") for line in self.session.xdotool(
            "getwindowgeometry", "--shell", popup).splitlines())
        row_height = int(geometry["HEIGHT"]) / entries
        time.sleep(max(0.0, self.popup_shown_at + DOUBLE_CLICK_SECONDS - time.monotonic()))
        self.session.xdotool("mousemove", int(geometry["X"]) + int(geometry["WIDTH"]) // 2,
                             int(int(geometry["Y"]) + (row + 0.5) * row_height), "click", "1")
        return self.wait_for(lambda: not self.popups(), STEP_SECONDS)

    def turn_wheel(self, name, down):
        """One notch of the wheel with the pointer over the list's text field."""
        (x, y, width, height), _ = LISTS[name]
        self.session.xdotool("mousemove", "--window", self.window, x + width // 3,
                             y + height // 2, "click", "5" if down else "4")
        return True

    def close(self):
        for process in reversed(self.processes):
            # Orca may not end on SIGTERM while it waits for the bus it is losing.
            for sig in (signal.SIGTERM, signal.SIGKILL):
                try:
                    os.killpg(process.pid, sig)
                    process.wait(timeout=5)
                    break
                except ProcessLookupError:
                    break
                except subprocess.TimeoutExpired:
                    continue
            process.wait()
        self.session.close()
        self.folder.cleanup()


def heard_in_order(expected, lines):
    """Whether the expected utterances are among the lines, in order (none expected: true)."""
    rest = iter(spoken(line) for line in lines)
    return expected is None or all(any(line == utterance for line in rest)
                                   for utterance in expected)


def spoken(line):
    """An utterance as the test compares it: without the blanks at its ends or a final full stop
    that Orca adds after some."""
    line = line.strip()
    return line[:-1].rstrip() if line.endswith(".") else line


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.listening = ListeningSession()
        self.addCleanup(self.listening.close)

    def take_steps(self, session):
        """Takes the session's steps once Orca has said where the keyboard is, each once Orca has
        said what the one before should make it say, and returns what Orca said after each step,
        before the next; the steps stop at one that was not done or not heard within the time."""
        listening = self.listening
        self.assertTrue(listening.wait_for(lambda: any("OK push button" in line
                                                       for line in listening.heard()), 60),
                        listening.heard())
        starts = []
        for action, expected in session:
            starts.append(len(listening.heard()))
            if not (listening.act(action) and listening.wait_for(
                    lambda: heard_in_order(expected, listening.heard()[starts[-1]:]),
                    STEP_SECONDS)):
                break
        heard = listening.heard()
        said = [heard[start:end] for start, end in zip(starts, starts[1:] + [len(heard)])]
        # What is said of a step not compared may come once the next has begun, before its words.
        for step in range(1, len(said)):
            words = [spoken(line) for line in said[step]]
            if session[step - 1][1] is None and session[step][1] and session[step][1][0] in words:
                first = words.index(session[step][1][0])
                said[step - 1], said[step] = (said[step - 1] + said[step][:first],
                                              said[step][first:])
        return said

    def hear(self, session):
        """Takes the session's steps and compares what Orca said after each with what the
        session expects (None: not compared)."""
        said = self.take_steps(session)
        transcript = "\n".join(["heard after each step:", *(
            f"  {action}: {lines}" for (action, _), lines in zip(session, said))])
        if len(said) < len(session):
            self.fail(f"step {session[len(said) - 1][0]!r} was not done or not heard as expected "
                      f"within {STEP_SECONDS} s\n{transcript}")
        wrong = [f"  {number}. {action}: heard {lines}, expected {expected}"
                 for number, ((action, expected), lines) in enumerate(zip(session, said), 1)
                 if (expected is not None and [spoken(line) for line in lines] != expected)
                 or any(never.lower() in line.lower() for line in lines for never in NEVER)]
        if wrong:
            self.fail("\n".join(["not heard as it should be:", *wrong, transcript]))

    def test_a_keyboard_session_is_heard_once_and_without_selection_talk(self):
        self.hear(SESSION)

    def test_a_six_band_reading_is_heard_with_its_captions_and_coefficient(self):
        self.hear(SIX_BANDS)

    def test_mouse_choices_are_heard_once_and_the_wheel_not_at_all(self):
        self.hear(MOUSE)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
