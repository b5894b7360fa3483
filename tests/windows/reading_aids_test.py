"""Checks the Windows program's help for reading a resistor, under Wine on Xvfb, at the platform's
own interfaces: what a screen reader gets, the result panel's tooltips and its menu.

- the result after OK, as a UI Automation notification: Wine's uiautomationcore.dll has no
  notification event, so a recording stand-in (uia_recorder.c) takes its place in the prefix's
  system folder, and writes down each notification the program raises;
- the names of the lists and of the bands, and the tooltips' texts, read through oleacc by
  accessibility_probe.c. Wine's oleacc names a combo box by its own text, where Windows' names it
  by the static text just before it in the z-order, so for the lists the test reads the name of
  that static text.

Usage: reading_aids_test.py BUILD_DIRECTORY   (a Windows build of the program and of tests/windows)
"""
import glob
import os
import shutil
import subprocess
import sys
import unittest

from Xlib import X

from wine_session import WineSession, wait_until
from x_clipboard import set_clipboard, wait_for_clipboard

BUILD = None
TITLE = " CALCULO DE LA RESISTENCIA DE UN CONDUCTOR      "
OHM, PLUS_MINUS = "\u03a9", "\u00b1"

# Client pixels at 96 dpi: a point in each list's text field, and the buttons' middles.
FIELDS = {"CB1": (40, 42), "CB2": (136, 42), "CB3": (232, 42), "CB4": (352, 42)}
OK, SALIR = (404, 124), (540, 124)
CLIENT_WIDTH = 610
# The first-digit list's drop-down arrow, and the part of the screen its open list covers.
CB1_ARROW, CB1_OPEN_LIST = (89, 42), (16, 53, 81, 200)
# The entries' colours, in the list's order, that nothing else around the open list shows: not
# black and white (text and background) nor grey (the window's background).
SWATCHES = [(128, 0, 0), (255, 0, 0), (255, 128, 0), (255, 255, 0), (0, 255, 0), (0, 0, 255),
            (192, 0, 192)]
SWATCH_BORDER = (64, 64, 64)
# The result panel: its left end's bottom corner, and a point on it clear of the texts.
PANEL_BOTTOM_LEFT, ON_PANEL = (16, 233), (104, 212)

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


class ReadingAidsUnderWine(unittest.TestCase):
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
            elif step == "bands":
                # The window's menu from the keyboard; the count's digit is its access key.
                self.keys("shift+F10", str(arguments[0]))
            elif step == "keys":
                self.keys(*arguments)
            elif step == "paste":
                set_clipboard(self.session.env, arguments[0])
                self.keys("ctrl+v")
            else:
                raise ValueError(step)

    def notifications_until_exit(self, bands=4):
        """Ends the program with SALIR, after every earlier input, and reads what it raised. Each
        list that more bands insert moves SALIR right by one list's pitch."""
        list_pitch = FIELDS["CB2"][0] - FIELDS["CB1"][0]
        width = CLIENT_WIDTH + (bands - 4) * list_pitch
        wait_until(lambda: self.client_width() == width, f"the window to be {width} wide", 15)
        self.click((SALIR[0] + (bands - 4) * list_pitch, SALIR[1]))
        self.assertEqual(self.program.wait(timeout=30), 0)
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8") as log:
            return log.read().splitlines()

    def client_width(self):
        return self.session.x.create_resource_object("window", self.window).get_geometry().width

    def accessible_windows(self):
        """(class, (left, top), name) of each child window, front to back, then of each shown
        window the program's window owns, as oleacc reads them."""
        probe = built("tests/windows/accessibility_probe.exe")
        windows = []
        for line in self.session.wine("wine", probe, TITLE).splitlines():
            kind, place, name = line.rstrip("\r").split("\t")
            left, top = place.split(",")
            windows.append((kind, (int(left), int(top)), name.replace("\\n", "\n")))
        return windows

    def accessible_children(self):
        """(class, name) of each child window and shown owned window, as oleacc reads them."""
        return [(kind, name) for kind, _, name in self.accessible_windows()]

    def wait_for_tooltip(self, matches):
        """The (place, text) of the first shown tooltip whose text matches, once one shows."""
        def matching_tooltip():
            return next(((place, name) for kind, place, name in self.accessible_windows()
                         if kind == "tooltips_class32" and matches(name)), None)

        return wait_until(matching_tooltip, "a tooltip of the expected text", 15)

    def wait_for_band_names(self, expected):
        named = []

        def names_expected():
            named[:] = self.band_names()
            return named == expected

        try:
            wait_until(names_expected, f"the bands to be named {expected}", 15)
        except TimeoutError:
            self.assertEqual(named, expected)

    def wait_for_clipboard(self, expected):
        self.assertEqual(wait_for_clipboard(self.session.env, expected), expected)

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
            "a pasted three-digit value is heard as its five-band reading": (
                [("paste", "4k75")], [heard(f"R =  4750 {OHM} {PLUS_MINUS} 10 %")], 5),
            "six bands are heard with the temperature coefficient": (
                [("bands", 6), ("keys", "space")],
                [heard(f"R =  0 {OHM} {PLUS_MINUS} 10 % 250 ppm/K")], 6),
        }
        # A row's third value, where it has one, is the band count its steps end with.
        for name, (steps, expected, *bands) in rows.items():
            with self.subTest(name):
                self.start()
                self.do(steps)
                self.assertEqual(self.notifications_until_exit(*bands), expected)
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
        self.wait_for_band_names(["1era cifra: amari, 4", "2a cifra: violet, 7",
                                  "No. de ceros: rojo, 2", f"Toleranc.: or, {PLUS_MINUS} 5 %"])

    def test_six_bands_name_each_list_by_its_caption_and_each_band_by_what_it_shows(self):
        self.start()
        self.do([("bands", 6)])
        captions = ["1era cifra ", "2a   cifra  ", "3ra cifra", "Multiplic.", "Toleranc.",
                    "Coef. temp."]
        self.wait_for_band_names(["1era cifra: negr, 0", "2a cifra: negr, 0",
                                  "3ra cifra: negr, 0", "Multiplic.: negr, \u00d7 1",
                                  f"Toleranc.: plata, {PLUS_MINUS} 10 %",
                                  "Coef. temp.: negr, 250 ppm/K"])
        children = self.accessible_children()
        labels = [children[i - 1] for i, (kind, _) in enumerate(children) if kind == "ComboBox"]
        self.assertEqual(sorted(labels), sorted(("Static", c) for c in captions))

    def test_six_bands_copied_are_pasted_back_into_four_as_six(self):
        self.start()
        # The keyboard stays on OK; Tab goes OK, CB2, CB5, CB3, Esc, CB1, CB4, CB6 with six bands:
        # 4, 7, 5 times 10 at 1 %, 50 ppm/K.
        self.do([("bands", 6), ("keys", "Tab", *["Down"] * 7), ("keys", "Tab", *["Down"] * 5),
                 ("keys", "Tab", "Down"), ("keys", "Tab", "Tab", *["Down"] * 4),
                 ("keys", "Tab", "Up", "Up"), ("keys", "Tab", "Down", "Down"),
                 ("keys", "Tab", "space")])
        bands = ["1era cifra: amari, 4", "2a cifra: violet, 7", "3ra cifra: verd, 5",
                 "Multiplic.: marron, \u00d7 10", f"Toleranc.: marron, {PLUS_MINUS} 1 %",
                 "Coef. temp.: rojo, 50 ppm/K"]
        self.wait_for_band_names(bands)
        copied = f"4750 {OHM} {PLUS_MINUS} 1 % 50 ppm/K"
        self.keys("ctrl+c")
        self.wait_for_clipboard(copied)

        self.do([("bands", 4)])
        self.wait_for_band_names(bands[:2] + ["No. de ceros: marron, 1", bands[4]])
        self.do([("paste", copied)])
        self.wait_for_band_names(bands)
        kinds = [kind for kind, _ in self.accessible_children()]
        self.assertEqual(kinds.count("ComboBox"), 6, "six lists")
        # The same panel, heard in its words after each OK.
        self.assertEqual(self.notifications_until_exit(6),
                         [heard(f"R =  4750 {OHM} {PLUS_MINUS} 1 % 50 ppm/K")] * 2)

    def test_a_temperature_coefficient_pasted_into_four_bands_shows_six(self):
        self.start()
        # IEC 60062: brown is 100 ppm/K.
        self.do([("paste", f"4,7 k{OHM} {PLUS_MINUS} 1 % 100 ppm/K")])
        self.wait_for_band_names(["1era cifra: amari, 4", "2a cifra: violet, 7",
                                  "3ra cifra: negr, 0", "Multiplic.: marron, \u00d7 10",
                                  f"Toleranc.: marron, {PLUS_MINUS} 1 %",
                                  "Coef. temp.: marron, 100 ppm/K"])
        # A bill of materials' line: the package size is left aside.
        self.do([("paste", "10k 0603 1% 100ppm")])
        self.wait_for_band_names(["1era cifra: marron, 1", "2a cifra: negr, 0",
                                  "3ra cifra: negr, 0", "Multiplic.: rojo, \u00d7 100",
                                  f"Toleranc.: marron, {PLUS_MINUS} 1 %",
                                  "Coef. temp.: marron, 100 ppm/K"])
        self.assertEqual(self.notifications_until_exit(6),
                         [heard(f"R =  4700 {OHM} {PLUS_MINUS} 1 % 100 ppm/K"),
                          heard(f"R =  10000 {OHM} {PLUS_MINUS} 1 % 100 ppm/K")])

    def test_the_panels_tooltip_names_the_series_of_three_digits(self):
        self.start()
        self.do([("paste", "4k75")])
        self.click(ON_PANEL)
        self.session.xdotool("mousemove", "--window", self.window, ON_PANEL[0] + 4, ON_PANEL[1])
        # 4.75 is in E96 and E192 (IEC 60063), not in E48.
        expected = (f"4.75 k{OHM}\nde 4275 {OHM} a 5225 {OHM}\n"
                    "serie E96 (tambi\u00e9n E192)")
        _, text = self.wait_for_tooltip(lambda name: name.startswith("4.75 k"))
        self.assertEqual(text, expected)

    def test_the_panels_tooltip_describes_the_shown_value(self):
        self.start()
        self.do(FOUR_SEVEN_HUNDRED_AT_FIVE_PERCENT)
        # A move onto the panel, and one more over it, rests the pointer there.
        self.click(ON_PANEL)
        self.session.xdotool("mousemove", "--window", self.window, ON_PANEL[0] + 4, ON_PANEL[1])
        expected = (f"4.7 k{OHM}\nde 4465 {OHM} a 4935 {OHM}\n"
                    "serie E6 (tambi\u00e9n E12 y E24)")
        _, text = self.wait_for_tooltip(lambda name: name.startswith("4.7 k"))
        self.assertEqual(text, expected)

    def test_copiar_from_the_panels_menu_opened_with_the_keyboard(self):
        self.start()
        set_clipboard(self.session.env, "before")
        self.do(FOUR_SEVEN_HUNDRED_AT_FIVE_PERCENT)
        # The keyboard is on OK: Shift+F10 opens the panel's menu, C is Copiar's access key.
        self.keys("shift+F10", "c")
        self.wait_for_clipboard(f"4700 {OHM} {PLUS_MINUS} 5 %")

    def test_a_refused_paste_says_why_beneath_the_panel_and_changes_nothing(self):
        self.start()
        # 4751 needs four digits; the nearest value three digits show is 4.75 kΩ.
        self.do([("click", OK), ("paste", "4k751")])
        place, _ = self.wait_for_tooltip(lambda name: f"4.75 k{OHM}" in name)
        self.assertEqual(place, PANEL_BOTTOM_LEFT)
        self.assertEqual(self.notifications_until_exit(),
                         [heard(f"R =  0 {OHM} {PLUS_MINUS} 10 %")])

    def test_the_open_list_shows_each_entrys_colour_in_a_bordered_swatch(self):
        self.start()
        self.click(CB1_ARROW)

        def every_swatch_colour():
            found = self.colours_in(CB1_OPEN_LIST)
            return found if all(colour in found for colour in SWATCHES) else None

        found = wait_until(every_swatch_colour, "every swatch's colour in the open list", 15)
        for colour in SWATCHES:
            self.assertGreaterEqual(len(found.get(colour, [])), 9, f"a swatch of {colour}")
        middles = [sum(y for _, y in found[colour]) / len(found[colour]) for colour in SWATCHES]
        self.assertEqual(middles, sorted(middles), "the swatches follow the entries' order")
        for colour in SWATCHES:
            left, y = min(found[colour])
            self.assertIn((left - 1, y), found[SWATCH_BORDER], f"the border left of {colour}")

    def colours_in(self, box):
        """Each colour seen in a box of the window's client area, with the points that show it."""
        left, top, width, height = box
        root = self.session.x.screen().root
        origin = self.session.x.create_resource_object("window", self.window).translate_coords(
            root, 0, 0)
        image = root.get_image(left - origin.x, top - origin.y, width, height, X.ZPixmap,
                               0xFFFFFFFF).data
        colours = {}
        for y in range(height):
            for x in range(width):
                blue, green, red = image[4 * (y * width + x):4 * (y * width + x) + 3]
                colours.setdefault((red, green, blue), []).append((left + x, top + y))
        return colours

    def band_names(self):
        """The static texts that name what a band shows: a caption, a colon, the band's entry."""
        return [name for kind, name in self.accessible_children()
                if kind == "Static" and ": " in name]


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
