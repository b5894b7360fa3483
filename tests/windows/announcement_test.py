"""Checks what a screen reader gets from the Windows program, under Wine on Xvfb, at the platform's
own interfaces:

- the result after OK, as a UI Automation notification: Wine's uiautomationcore.dll has no
  notification event, so a recording stand-in (uia_recorder.c) takes its place in the prefix's
  system folder, and writes down each notification the program raises;
- the names of the lists and of the bands, read through oleacc by accessibility_probe.c. Wine's
  oleacc names a combo box by its own text, where Windows' names it by the static text just
  before it in the z-order, so for the lists the test reads the name of that static text.

Usage: announcement_test.py BUILD_DIRECTORY   (a Windows build of the program and of tests/windows)
"""
import glob
import os
import shutil
import subprocess
import sys
import time
import unittest

from wine_session import WineSession

BUILD = None
TITLE = " CALCULO DE LA RESISTENCIA DE UN CONDUCTOR      "
OHM, PLUS_MINUS = "\u03a9", "\u00b1"

# Client pixels at 96 dpi: a point in each list's text field, and the buttons' middles.
FIELDS = {"CB1": (40, 42), "CB2": (136, 42), "CB3": (232, 42), "CB4": (352, 42)}
OK, SALIR = (404, 124), (540, 124)

# What each step does, as a user does it. Starting from "negr", "negr", "negr" and "plata ":
# ("choose", list, n) goes n entries down with the arrow key in the list's field.
FOUR_SEVEN_HUNDRED_AT_FIVE_PERCENT = [("choose", "CB1", 4), ("choose", "CB2", 7),
                                      ("choose", "CB3", 2), ("choose", "CB4", 1), ("click", OK)]


def heard(result):
    """A notification raised on OK, with the panel's words."""
    return f"OK\t{result}"


def built(pattern):
    found = glob.glob(os.path.join(BUILD, pattern))
    if not found:
        raise FileNotFoundError(f"{pattern} in {BUILD}")
    return found[0]


class ScreenReaderTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = WineSession()
        system = cls.session.unix_path(r"C:\windows\system32")
        shutil.copy(built("tests/windows/*uia_recorder.dll"),
                    os.path.join(system, "uiautomationcore.dll"))

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def start(self):
        self.log = os.path.join(self.session.prefix.name, "notifications.txt")
        if os.path.exists(self.log):
            os.remove(self.log)
        env = dict(self.session.env, UIA_RECORDER_LOG="Z:" + self.log.replace("/", "\\"))
        env["WINEDLLOVERRIDES"] += ";uiautomationcore=n;winemenubuilder.exe=d"
        self.program = subprocess.Popen(["wine", built("window/win32/resistor-code.exe")], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop)
        self.window = self.session.find_window(TITLE.strip(), timeout=60)
        self.session.xdotool("windowfocus", "--sync", self.window)

    def stop(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.session.wait_for_wine()

    def click(self, point):
        self.session.xdotool("mousemove", "--window", self.window, *point, "click", "1")

    def keys(self, *keys):
        self.session.xdotool("key", "--delay", "30", *keys)

    def do(self, steps):
        for step, *arguments in steps:
            if step == "click":
                self.click(arguments[0])
            elif step == "choose":
                list_name, count = arguments
                self.click(FIELDS[list_name])
                self.keys(*["Down"] * count)
            elif step == "type":
                list_name, text = arguments
                self.click(FIELDS[list_name])
                self.session.xdotool("type", "--delay", "30", text)
            elif step == "paste":
                subprocess.run(["xclip", "-selection", "clipboard"], input=arguments[0],
                               env=self.session.env, text=True, check=True)
                self.keys("ctrl+v")
            else:
                raise ValueError(step)

    def notifications_until_exit(self):
        """Ends the program with SALIR, after every earlier input, and reads what it raised."""
        self.click(SALIR)
        self.assertEqual(self.program.wait(timeout=30), 0)
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as log:
            return log.read().splitlines()

    def accessible_children(self):
        """(class, name) of each child window, front to back, as oleacc reads them."""
        probe = built("tests/windows/accessibility_probe.exe")
        lines = self.session.wine("wine", probe, TITLE).splitlines()
        return [tuple(line.rstrip("\r").split("\t"))[::2] for line in lines if line.strip()]

    def test_ok_that_changes_the_panel_is_heard_once_in_its_words(self):
        rows = {
            "a reading": (FOUR_SEVEN_HUNDRED_AT_FIVE_PERCENT,
                          [heard(f"R =  4700 {OHM} {PLUS_MINUS} 5 %")]),
            "OK twice is heard once": ([("click", OK), ("click", OK)],
                                       [heard(f"R =  0 {OHM} {PLUS_MINUS} 10 %")]),
            "a new reading is heard again": (
                [("click", OK), ("choose", "CB1", 1), ("click", OK)],
                [heard(f"R =  0 {OHM} {PLUS_MINUS} 10 %"),
                 heard(f"R =  10 {OHM} {PLUS_MINUS} 10 %")]),
            "OK with no tolerance chosen changes nothing and says nothing": (
                [("click", OK), ("type", "CB4", "x"), ("choose", "CB1", 5), ("click", OK)],
                [heard(f"R =  0 {OHM} {PLUS_MINUS} 10 %")]),
            "a pasted value is heard as its reading": (
                [("click", OK), ("paste", f"4K7 {PLUS_MINUS} 1 %")],
                [heard(f"R =  0 {OHM} {PLUS_MINUS} 10 %"),
                 heard(f"R =  4700 {OHM} {PLUS_MINUS} 1 %")]),
            "nothing before OK": ([("choose", "CB1", 3), ("choose", "CB3", 1)], []),
        }
        for name, (steps, expected) in rows.items():
            with self.subTest(name):
                self.start()
                self.do(steps)
                self.assertEqual(self.notifications_until_exit(), expected)
                self.stop()

    def test_lists_are_named_by_their_captions_and_bands_by_what_they_show(self):
        self.start()
        children = self.accessible_children()
        captions = {"CB1": "1era cifra ", "CB2": "2a   cifra  ", "CB3": "No.  de ceros",
                    "CB4": "Toleranc."}
        # Each combo box's label is the static text just before it; the lists' own texts tell
        # which list each one is.
        labels = [children[i - 1] for i, (kind, _) in enumerate(children) if kind == "ComboBox"]
        self.assertEqual(sorted(labels), sorted(("Static", c) for c in captions.values()))
        self.assertEqual(self.band_names(), ["1era cifra: negr, 0", "2a cifra: negr, 0",
                                             "No. de ceros: negr, 0",
                                             f"Toleranc.: plata, {PLUS_MINUS} 10 %"])

        self.do(FOUR_SEVEN_HUNDRED_AT_FIVE_PERCENT)
        expected = ["1era cifra: amari, 4", "2a cifra: violet, 7", "No. de ceros: rojo, 2",
                    f"Toleranc.: or, {PLUS_MINUS} 5 %"]
        deadline = time.monotonic() + 15
        while self.band_names() != expected and time.monotonic() < deadline:
            time.sleep(0.2)
        self.assertEqual(self.band_names(), expected)

    def band_names(self):
        """The static texts that name what a band shows: a caption, a colon, the band's entry."""
        return [name for kind, name in self.accessible_children()
                if kind == "Static" and ": " in name]


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
