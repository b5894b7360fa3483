"""Runs the real resistor-code in a real X window: keys through xdotool, colours from the screen,
texts through the accessibility bus, and the exit status when the window closes.

Usage: real_window_test.py PATH_TO_RESISTOR_CODE
"""
import subprocess
import sys
import time
import unittest

from x_session import XSession

PROGRAM = None
TITLE = "CALCULO DE LA RESISTENCIA DE UN CONDUCTOR"


def accessible_texts(env, expected, timeout=20):
    """Every name that the program's window shows to screen readers, read by a separate process
    so that it joins the test's own session bus; read again until the expected names are there
    or the time is up."""
    script = r"""
import pyatspi, sys
def walk(node, depth=0):
    if node is None or depth > 12:
        return
    if node.name:
        print(node.name)
    for child in node:
        walk(child, depth + 1)
for app in pyatspi.Registry.getDesktop(0):
    if app is not None and app.name == "resistor-code":
        walk(app)
"""
    deadline = time.monotonic() + timeout
    names = []
    while time.monotonic() < deadline:
        names = subprocess.run(["/usr/bin/python3", "-c", script], env=env, capture_output=True,
                               text=True, timeout=30).stdout.splitlines()
        if set(expected) <= set(names):
            return names
        time.sleep(0.2)
    return names


class ProgramInX(unittest.TestCase):
    """Starts the program for each test on a new display, with the desktop settings DESKTOP."""
    DESKTOP = {}

    def setUp(self):
        self.session = XSession()
        self.addCleanup(self.session.close)
        self.program = subprocess.Popen([PROGRAM], env=dict(self.session.env, **self.DESKTOP))
        self.addCleanup(self.stop_program)
        self.window = self.session.find_window(TITLE)
        self.session.xdotool("windowfocus", "--sync", self.window)

    def stop_program(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()

    def keys(self, *keys):
        self.session.xdotool("key", "--delay", "20", *keys)

    def wait_for_pixel(self, x, y, colour):
        seen = self.session.wait_for_pixel(self.window, x, y, colour)
        self.assertEqual(seen, colour, f"pixel at {x}, {y}")

    def open_menu_with(self, key, timeout=10):
        """Presses the key and waits until the program shows one more window: its menu."""
        def shown():
            return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                   str(self.program.pid)], env=self.session.env,
                                  capture_output=True, text=True).stdout.split()
        before = len(shown())
        self.keys(key)
        deadline = time.monotonic() + timeout
        while len(shown()) <= before and time.monotonic() < deadline:
            time.sleep(0.05)
        self.assertGreater(len(shown()), before, f"{key} opens a menu")

    def choose_4700_ohms_at_5_percent_and_press_ok(self):
        # Focus starts on OK; Tab goes to CB2, CB3, Esc, CB1, CB4 and back to OK.
        self.keys("Tab", *["Down"] * 7)  # CB2: violet
        self.keys("Tab", *["Down"] * 2)  # CB3: rojo
        self.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        self.keys("Tab", "Down")  # CB4: or
        self.keys("Tab", "space")  # OK


class RealWindowTest(ProgramInX):
    def test_reads_4700_ohms_chosen_with_the_keyboard_then_salir_exits_with_status_0(self):
        self.wait_for_pixel(188, 120, (224, 224, 224))  # the silver tolerance band at start
        self.choose_4700_ohms_at_5_percent_and_press_ok()

        for x, colour in [(92, (255, 255, 0)), (116, (192, 0, 192)), (140, (255, 0, 0)),
                          (188, (255, 192, 128)), (100, (255, 224, 192))]:
            self.wait_for_pixel(x, 120, colour)

        expected = ["R =  4700", "\u00b1 5 %", "\u03a9", "1era cifra: amari, 4",
                    "2a cifra: violet, 7", "No. de ceros: rojo, 2", "Toleranc.: or, \u00b1 5 %"]
        names = accessible_texts(self.session.env, expected)
        for name in expected:
            self.assertIn(name, names)

        self.keys("ctrl+c")
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.session.env,
                                capture_output=True, text=True, timeout=10).stdout
        self.assertEqual(copied, "4700 \u03a9 \u00b1 5 %")

        self.session.xdotool("mousemove", "--window", self.window, 540, 124, "click", "1")
        self.assertEqual(self.program.wait(timeout=10), 0)

    def test_reads_a_five_band_resistor_chosen_with_the_keyboard_and_pasted(self):
        self.wait_for_pixel(188, 120, (224, 224, 224))
        # The Menu key on OK opens the window's menu; Up from its end reaches "5 bandas".
        self.open_menu_with("Menu")
        self.keys("Up", "Up", "Return")
        # Five bands: the tolerance band moves one band's pitch right, past the third digit's.
        self.wait_for_pixel(212, 120, (224, 224, 224))

        # Tab goes OK, CB2, CB5, CB3, Esc, CB1, CB4: 4, 7, 5 times 10 at 1 %.
        self.keys("Tab", *["Down"] * 7)  # CB2: violet
        self.keys("Tab", *["Down"] * 5)  # CB5: verd
        self.keys("Tab", "Down")  # CB3: marron
        self.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        self.keys("Tab", "Up", "Up")  # CB4: marron
        self.keys("Tab", "space")  # OK
        for x, colour in [(92, (255, 255, 0)), (116, (192, 0, 192)), (140, (0, 255, 0)),
                          (164, (128, 0, 0)), (212, (128, 0, 0))]:
            self.wait_for_pixel(x, 120, colour)
        expected = ["R =  4750", "\u00b1 1 %", "3ra cifra: verd, 5",
                    "Multiplic.: marron, \u00d7 10", "Toleranc.: marron, \u00b1 1 %"]
        names = accessible_texts(self.session.env, expected)
        for name in expected:
            self.assertIn(name, names)

        # 2.21 MΩ is 2, 2, 1 times 10 000.
        subprocess.run(["xclip", "-selection", "clipboard"], input="2.21M \u00b1 0.5 %",
                       env=self.session.env, text=True, timeout=10, check=True)
        self.keys("ctrl+v")
        for x, colour in [(92, (255, 0, 0)), (116, (255, 0, 0)), (140, (128, 0, 0)),
                          (164, (255, 255, 0)), (212, (0, 255, 0))]:
            self.wait_for_pixel(x, 120, colour)
        names = accessible_texts(self.session.env, ["R =  2210000", "\u00b1 0.5 %"])
        self.assertIn("R =  2210000", names)
        self.assertIn("\u00b1 0.5 %", names)

    # Six bands' places on the body at y 120: three digits, the multiplier, then the tolerance
    # and the coefficient set apart.
    SIX_BANDS = [92, 116, 140, 164, 212, 236]

    def wait_for_bands(self, colours):
        for x, colour in zip(self.SIX_BANDS, colours):
            self.wait_for_pixel(x, 120, colour)

    def paste(self, text):
        subprocess.run(["xclip", "-selection", "clipboard"], input=text, env=self.session.env,
                       text=True, timeout=10, check=True)
        self.keys("ctrl+v")

    def test_six_bands_copied_are_pasted_back_into_four_as_six(self):
        self.wait_for_pixel(188, 120, (224, 224, 224))
        # The Menu key on OK opens the window's menu; 6 is "6 bandas"'s access key.
        self.open_menu_with("Menu")
        self.keys("6")
        self.wait_for_pixel(236, 120, (0, 0, 0))  # the coefficient's band, black at first
        # Tab goes OK, CB2, CB5, CB3, Esc, CB1, CB4, CB6: 4, 7, 5 times 10 at 1 %, 50 ppm/K.
        self.keys("Tab", *["Down"] * 7)  # CB2: violet
        self.keys("Tab", *["Down"] * 5)  # CB5: verd
        self.keys("Tab", "Down")  # CB3: marron
        self.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        self.keys("Tab", "Up", "Up")  # CB4: marron
        self.keys("Tab", "Down", "Down")  # CB6: rojo
        self.keys("Tab", "space")  # OK
        bands = [(255, 255, 0), (192, 0, 192), (0, 255, 0), (128, 0, 0), (128, 0, 0),
                 (255, 0, 0)]
        self.wait_for_bands(bands)
        self.keys("ctrl+c")
        copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.session.env,
                                capture_output=True, text=True, timeout=10).stdout
        self.assertEqual(copied, "4750 \u03a9 \u00b1 1 % 50 ppm/K")

        # 4 is "4 bandas"'s access key: the tolerance band goes back beside the multiplier's.
        self.open_menu_with("Menu")
        self.keys("4")
        self.wait_for_pixel(188, 120, (128, 0, 0))
        self.paste(copied)
        self.wait_for_bands(bands)
        expected = ["R =  4750", "\u00b1 1 %", "50 ppm/K", "3ra cifra: verd, 5",
                    "Multiplic.: marron, \u00d7 10", "Coef. temp.: rojo, 50 ppm/K"]
        names = accessible_texts(self.session.env, expected)
        for name in expected:
            self.assertIn(name, names)

    def test_a_temperature_coefficient_pasted_into_four_bands_shows_six(self):
        self.wait_for_pixel(188, 120, (224, 224, 224))
        brown, black, red = (128, 0, 0), (0, 0, 0), (255, 0, 0)
        # IEC 60062: brown is 100 ppm/K.
        self.paste("4,7 k\u03a9 \u00b1 1 % 100 ppm/K")
        self.wait_for_bands([(255, 255, 0), (192, 0, 192), black, brown, brown, brown])
        names = accessible_texts(self.session.env, ["R =  4700", "100 ppm/K"])
        self.assertIn("R =  4700", names)
        self.assertIn("Coef. temp.: marron, 100 ppm/K", names)
        # A bill of materials' line: 10 kΩ is brown, black, black and red; the package is left
        # aside.
        self.paste("10k 0603 1% 100ppm")
        self.wait_for_bands([brown, black, black, red, brown, brown])
        names = accessible_texts(self.session.env, ["R =  10000", "100 ppm/K"])
        self.assertIn("R =  10000", names)

    def test_closing_from_the_frame_exits_with_status_0(self):
        self.wait_for_pixel(188, 120, (224, 224, 224))
        self.session.close_from_frame(self.window)
        self.assertEqual(self.program.wait(timeout=10), 0)


def contrast(a, b):
    """The WCAG 2 contrast ratio of two (r, g, b) colours."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4
                  for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


class DarkDesktopTest(ProgramInX):
    """A GNOME desktop with the dark style, through Qt's GTK 3 platform theme."""
    DESKTOP = {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}

    def strongest_contrast(self, left, top, width, height, fill):
        return max(contrast(pixel, fill)
                   for pixel in self.session.colours(self.window, left, top, width, height))

    def test_the_result_panel_and_the_title_read_on_their_white_panels(self):
        self.wait_for_pixel(188, 120, (224, 224, 224))
        # The theme is in force: the buttons are dark.
        self.assertLess(sum(self.session.pixel(self.window, 360, 150)), 3 * 128)
        self.choose_4700_ohms_at_5_percent_and_press_ok()
        self.wait_for_pixel(188, 120, (255, 192, 128))
        white = (255, 255, 255)
        for name, box in [("title", (416, 24, 177, 17)), ("value", (24, 184, 337, 41)),
                          ("ohm sign", (360, 184, 57, 41)), ("tolerance", (416, 184, 169, 41))]:
            with self.subTest(name):
                deadline = time.monotonic() + 10
                while self.strongest_contrast(*box, white) < 4.5 and time.monotonic() < deadline:
                    time.sleep(0.1)
                self.assertGreaterEqual(self.strongest_contrast(*box, white), 4.5)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
