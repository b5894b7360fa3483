"""Listens to the real resistor-code with the Orca screen reader, as a blind user would: the
window is driven with the keyboard only, and what Orca says is read from its debug log, where
every utterance is a line "SPEECH OUTPUT: '...'", whether or not a speech synthesiser answers.
Orca is told to use none, so that nothing waits for one.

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
]
# Never heard: talk of the text selection that a chosen entry and a field reached with Tab have.
NEVER = ["selected", "Selection deleted"]
KEY_PRESSED = re.compile(r"vvvvv PROCESS ATSPI_KEY_PRESSED_EVENT: '([^']*)'")
# Orca has dealt with a key once its log has been still this long.
QUIET_SECONDS = 0.5
# Anything said late after the last key, a second result for instance, is heard within this.
LATE_SECONDS = 2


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

    def heard_after_keys(self):
        """[(key, [what Orca said after it, before the next key])], in the order pressed."""
        heard = []
        for line in self.text().splitlines():
            if key := KEY_PRESSED.search(line):
                heard.append((key.group(1), []))
            elif (spoken := SPOKEN.search(line)) and heard:
                heard[-1][1].append(spoken.group(1))
        return heard

    def wait_for(self, condition, timeout=30):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return True

    def press(self, key, timeout=10):
        """Presses the key, waits until Orca has seen it, and then until Orca has said all it
        says about it: until its log has been still for a while."""
        pressed = len(self.heard_after_keys())
        self.session.xdotool("key", key)
        deadline = time.monotonic() + timeout
        self.wait_for(lambda: len(self.heard_after_keys()) > pressed, timeout)
        size, since = -1, time.monotonic()
        while time.monotonic() < deadline:
            if os.path.getsize(self.log) != size:
                size, since = os.path.getsize(self.log), time.monotonic()
            elif time.monotonic() - since >= QUIET_SECONDS:
                return
            time.sleep(0.05)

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


def spoken(line):
    """An utterance as the test compares it: without the blanks at its ends or a final full stop
    that Orca adds after some."""
    line = line.strip()
    return line[:-1].rstrip() if line.endswith(".") else line


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.listening = ListeningSession()
        self.addCleanup(self.listening.close)

    def transcript(self):
        return "heard after each key:\n" + "\n".join(
            f"  {key}: {said}" for key, said in self.listening.heard_after_keys())

    def hear(self, session):
        """Presses the session's keys once Orca has said where the keyboard is, and compares what
        it says after each with what the session expects (None: not compared)."""
        listening = self.listening
        self.assertTrue(listening.wait_for(lambda: any("OK push button" in line
                                                       for line in listening.heard()), 60),
                        self.transcript())
        for key, _ in session:
            listening.press(key)
        time.sleep(LATE_SECONDS)
        heard = listening.heard_after_keys()
        self.assertEqual([key for key, _ in heard], [key for key, _ in session],
                         self.transcript())
        wrong = [f"  {number}. {key}: heard {said}, expected {expected}"
                 for number, ((key, said), (_, expected)) in enumerate(zip(heard, session), 1)
                 if (expected is not None and [spoken(line) for line in said] != expected)
                 or any(never.lower() in line.lower() for line in said for never in NEVER)]
        if wrong:
            self.fail("\n".join(["not heard as it should be:", *wrong, self.transcript()]))

    def test_a_keyboard_session_is_heard_once_and_without_selection_talk(self):
        self.hear(SESSION)

    def test_a_six_band_reading_is_heard_with_its_captions_and_coefficient(self):
        self.hear(SIX_BANDS)


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
