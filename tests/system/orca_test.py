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

# What a person hears, in order, while choosing 4700 ohms at 5 % with the keyboard and pressing
# OK; other lines may come between. Each line heard must contain the text.
HEARD = [
    ("the focus starts on OK", "OK push button"),
    ("Tab reaches the second digit", "2a   cifra   editable combo box"),
    ("each arrow speaks the entry", "marron"),
    ("", "violet"),
    ("Tab reaches the multiplier", "No.  de ceros editable combo box"),
    ("", "rojo"),
    ("Tab passes the exit button", "SALIR   push button"),
    ("Tab reaches the first digit", "1era cifra  editable combo box"),
    ("", "amari"),
    ("Tab reaches the tolerance", "Toleranc. editable combo box"),
    ("", "or"),
    ("Tab comes back to OK", "OK push button"),
    ("OK: the result, in the words the panel shows", "R =  4700 \u03a9 \u00b1 5 %"),
]
RESULT = "4700 \u03a9"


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
        self.wait_for(lambda: os.path.exists(self.log) and "SPEECH: Initialized" in self.text())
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

    def wait_for(self, condition, timeout=30):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                return False
            time.sleep(0.1)
        return True

    def keys(self, *keys):
        """Presses the keys one at a time, each once Orca has had time to speak."""
        for key in keys:
            self.session.xdotool("key", key)
            time.sleep(0.4)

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


def first_missing(heard, expected):
    """The first expected line not heard after the one before it, or None."""
    at = 0
    for why, text in expected:
        while at < len(heard) and text not in heard[at]:
            at += 1
        if at == len(heard):
            return why or text, text
        at += 1
    return None


class OrcaTest(unittest.TestCase):
    def setUp(self):
        self.listening = ListeningSession()
        self.addCleanup(self.listening.close)

    def transcript(self):
        return "heard:\n" + "\n".join("  " + line for line in self.listening.heard())

    def test_a_keyboard_session_is_heard_with_its_result_once(self):
        listening = self.listening
        self.assertTrue(listening.wait_for(lambda: any("OK push button" in line
                                                       for line in listening.heard())),
                        self.transcript())
        # Focus starts on OK; Tab goes to CB2, CB3, Esc, CB1, CB4 and back to OK.
        listening.keys("Tab", *["Down"] * 7)  # CB2: violet
        listening.keys("Tab", *["Down"] * 2)  # CB3: rojo
        listening.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        listening.keys("Tab", "Down")  # CB4: or
        listening.keys("Tab", "space")  # OK
        listening.wait_for(lambda: any(RESULT in line for line in listening.heard()))
        missing = first_missing(listening.heard(), HEARD)
        self.assertIsNone(missing, f"not heard: {missing}\n{self.transcript()}")

        # OK again shows the same result: nothing new is said.
        listening.keys("space")
        time.sleep(2)
        results = [line for line in listening.heard() if RESULT in line]
        self.assertEqual(len(results), 1, self.transcript())


if __name__ == "__main__":
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
