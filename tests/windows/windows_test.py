"""Checks what a Windows user gets, under Wine on Xvfb, each class in a fresh Wine prefix: the
packaged program read from the screen and the clipboard at 96, 144 and 192 dots per inch and under
other system colours, the installer and its uninstaller, and the exe itself.

Every place is the window's description in twips (1/1440 inch) scaled to the screen's dots per
inch; every colour is the described one or the system's.

Usage: windows_test.py BUILD_DIRECTORY   (as left by scripts/package-windows)
"""
import collections
import glob
import os
import struct
import subprocess
import sys
import unittest
import zipfile

import pefile
from Xlib import X

from wine_session import WineSession, wait_until
from x_clipboard import set_clipboard, wait_for_clipboard

BUILD = None
TITLE = "CALCULO DE LA RESISTENCIA DE UN CONDUCTOR"
VERSION = "1.0.0"
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\resistor-code"
TWIPS_PER_INCH = 1440
CLIENT_TWIPS = (9150, 4035)

BLACK, WHITE = (0, 0, 0), (255, 255, 255)
BACKGROUND = (192, 192, 192)
BODY = (255, 224, 192)
SILVER, GOLD = (224, 224, 224), (255, 192, 128)
BROWN, RED, ORANGE = (128, 0, 0), (255, 0, 0), (255, 128, 0)
YELLOW, GREEN, BLUE, VIOLET = (255, 255, 0), (0, 255, 0), (0, 0, 255), (192, 0, 192)

# Boxes as described: left, top, width, height in twips.
BOXES = {
    "CB1": (240, 480, 1215, 315), "CB2": (1680, 480, 1215, 315),
    "CB3": (3120, 480, 1215, 315), "CB4": (4920, 480, 1215, 315),
    "OK": (5160, 1320, 1815, 1095), "Esc": (7320, 1320, 1575, 1095),
    "Label9": (240, 120, 1215, 255), "Label10": (1680, 120, 1215, 255),
    "Label11": (3120, 120, 1215, 255), "Label12": (4920, 120, 1215, 255),
    "Label13": (6240, 360, 2655, 255),
    "Label1": (360, 2760, 5055, 615), "Label2": (5400, 2760, 855, 615),
    "Label8": (6240, 2760, 2535, 615),
    "Shape1": (6240, 120, 2655, 975), "Shape2": (240, 2640, 8655, 855),
}
# The bands' middles, and the band each list paints.
BAND_MIDDLES = {"Label3": (1387, 1800), "Label4": (1747, 1800), "Label5": (2107, 1800),
                "Label6": (2827, 1800)}
BAND_OF = {"CB1": "Label3", "CB2": "Label4", "CB3": "Label5", "CB4": "Label6"}
STARTING_BANDS = {"Label3": BLACK, "Label4": BLACK, "Label5": BLACK, "Label6": SILVER}
# The dotted pointer from under CB1 to the first band, in twips.
LINE3 = ((840, 840), (1440, 1440))

# Points 30 twips (two pixels at 96 dpi) either side of the drawing's edges, with the colour each
# shows in the start-up state under the default system colours (black window text).
PLACES = [
    ("first band, inside its left edge", 1350, 1800, BLACK),
    ("body, left of the first band", 1290, 1800, BODY),
    ("first band, inside its right edge", 1425, 1800, BLACK),
    ("body, right of the first band", 1485, 1800, BODY),
    ("second band, inside its left edge", 1710, 1800, BLACK),
    ("second band, inside its right edge", 1785, 1800, BLACK),
    ("body, right of the second band", 1845, 1800, BODY),
    ("multiplier band, inside its left edge", 2070, 1800, BLACK),
    ("multiplier band, inside its right edge", 2145, 1800, BLACK),
    ("body, right of the multiplier band", 2205, 1800, BODY),
    ("body, left of the tolerance band", 2730, 1800, BODY),
    ("tolerance band, inside its left edge", 2790, 1800, SILVER),
    ("tolerance band, inside its right edge", 2865, 1800, SILVER),
    ("body, right of the tolerance band", 2925, 1800, BODY),
    ("body, inside its left edge", 990, 1600, BODY),
    ("background, left of the body", 930, 1600, BACKGROUND),
    ("body, inside its top edge", 3300, 1470, BODY),
    ("background, above the body", 3300, 1410, BACKGROUND),
    ("body, inside its bottom edge", 3300, 2145, BODY),
    ("background, below the body", 3300, 2205, BACKGROUND),
    ("body, inside its right edge", 3705, 1600, BODY),
    ("background, right of the body", 3765, 1600, BACKGROUND),
    ("left lead", 540, 1800, BLACK),
    ("background, above the left lead", 540, 1740, BACKGROUND),
    ("right lead", 4200, 1800, BLACK),
    ("background, below the right lead", 4200, 1860, BACKGROUND),
    ("title panel, inside its left edge", 6270, 800, WHITE),
    ("background, left of the title panel", 6210, 800, BACKGROUND),
    ("title panel, inside its bottom edge", 8000, 1065, WHITE),
    ("background, below the title panel", 8000, 1125, BACKGROUND),
    ("result panel, inside its left edge", 270, 3000, WHITE),
    ("background, left of the result panel", 210, 3000, BACKGROUND),
    ("result panel, inside its right edge", 8865, 3000, WHITE),
    ("background, right of the result panel", 8925, 3000, BACKGROUND),
    ("result panel, inside its bottom edge", 3000, 3465, WHITE),
    ("background, below the result panel", 3000, 3525, BACKGROUND),
]

# Texts that must show whole once OK has written the result: the box they are drawn in, the
# font's size in points where the window names one (else the dialog font's, the platform's
# choice), and whether the text ends at the box's right edge (right-aligned) or is centred (its
# trailing blanks included, so its ink need not sit in the middle).
TEXTS = [
    ("Label9", "1era cifra ", None, "centred"),
    ("Label10", "2a   cifra  ", None, "centred"),
    ("Label11", "No.  de ceros", None, "centred"),
    ("Label12", "Toleranc.", None, "centred"),
    ("Label13", "COD. DE COLORES  ", 9.75, "centred"),
    ("Label1", "R =  0", 24, "right"),
    ("Label8", "\u00b1 10 %", 24, "centred"),
    ("OK", "OK", None, "centred"),
    ("Esc", "SALIR  ", None, "centred"),
]
# A pixel at 96 dpi.
PIXEL_TWIPS = 15
# Boxes whose text is looked for further in, in twips: a button's, clear of its edges and focus
# rectangle; the title's, whose sides are the title panel's border, a pixel wide at 96 dpi.
INSETS = {"OK": 90, "Esc": 90, "Label13": PIXEL_TWIPS}
# A pixel is ink when one of its channels differs this much from the fill around it.
INK_DIFFERENCE = 80
# Capitals and digits of a sans face stand about 0.7 of the font's size tall.
INK_HEIGHT_PER_EM = (0.6, 0.9)
# WCAG 2's level for normal text, which texts and lines on the window's fills must reach.
READABLE_CONTRAST = 4.5


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    red, green, blue = map(linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    lighter, darker = sorted((luminance(a), luminance(b)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def readable_ink(desktop_ink, fill):
    """The desktop's colour where it reads on the fill, black where it does not."""
    return desktop_ink if contrast(desktop_ink, fill) >= READABLE_CONTRAST else BLACK


def staged(*relative):
    return os.path.join(BUILD, "stage", f"resistor-code-{VERSION}", *relative)


class Capture:
    """The colours of a rectangle of a window (left, top, right, bottom in pixels, the right and
    bottom excluded), read from the screen in one request."""

    def __init__(self, session, window, rect):
        self.left, self.top, self.right, self.bottom = rect
        width, height = self.right - self.left, self.bottom - self.top
        self.width = width
        self.data = session.x.create_resource_object("window", window).get_image(
            self.left, self.top, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def __getitem__(self, point):
        x, y = point
        offset = ((y - self.top) * self.width + x - self.left) * 4
        blue, green, red = self.data[offset:offset + 3]
        return red, green, blue

    def points(self):
        return ((x, y) for y in range(self.top, self.bottom) for x in range(self.left, self.right))

    def ink(self, fill):
        """The pixels that differ from the fill, as {(x, y): colour}."""
        found = {}
        for point in self.points():
            colour = self[point]
            if max(abs(a - b) for a, b in zip(colour, fill)) > INK_DIFFERENCE:
                found[point] = colour
        return found

    def most_common(self):
        """The colour most pixels show: a box's fill."""
        counts = collections.Counter(self[point] for point in self.points())
        return counts.most_common(1)[0][0]

    def first_row_of(self, colour):
        """The topmost row showing the colour, or None."""
        for point in self.points():
            if self[point] == colour:
                return point[1]
        return None


def bounds(points):
    """The smallest rectangle (left, top, right, bottom; right and bottom excluded) holding them."""
    xs, ys = [x for x, _ in points], [y for _, y in points]
    return min(xs), min(ys), max(xs) + 1, max(ys) + 1


class ProgramUnderWine(unittest.TestCase):
    """Starts a copy of the program for each test, in one new session for the class, with the
    screen's dots per inch and the system colours the class names."""
    DPI = 96
    SYSTEM_COLOURS = {}  # values of HKCU\Control Panel\Colors, set before the program starts
    SCREEN = (1600, 1200)

    @classmethod
    def setUpClass(cls):
        cls.session = WineSession(width=cls.SCREEN[0], height=cls.SCREEN[1])
        try:
            if cls.DPI != 96:
                cls.session.wine("wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v",
                                 "LogPixels", "/t", "REG_DWORD", "/d", str(cls.DPI), "/f")
            for name, colour in cls.SYSTEM_COLOURS.items():
                cls.session.wine("wine", "reg", "add", r"HKCU\Control Panel\Colors", "/v", name,
                                 "/d", " ".join(map(str, colour)), "/f")
            cls.session.wait_for_wine()
        except BaseException:
            cls.session.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def setUp(self):
        self.start()
        self.addCleanup(self.stop_program)

    def start(self):
        self.program = subprocess.Popen(["wine", staged("resistor-code.exe")],
                                        env=self.session.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = self.session.find_window(TITLE, timeout=60)
        self.wait_for_pixel(self.at(3300, 1800), BODY, "the body")  # the window is drawn
        self.session.xdotool("windowfocus", "--sync", self.window)

    def stop_program(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.session.wait_for_wine()

    def restart(self):
        self.stop_program()
        self.start()

    def scaled(self, twips):
        return round(twips * self.DPI / TWIPS_PER_INCH)

    def at(self, x, y):
        return self.scaled(x), self.scaled(y)

    def rect(self, name, inset=0):
        left, top, width, height = BOXES[name]
        return (self.scaled(left + inset), self.scaled(top + inset),
                self.scaled(left + width - inset), self.scaled(top + height - inset))

    def capture(self, rect):
        return Capture(self.session, self.window, rect)

    def keys(self, *keys):
        self.session.xdotool("key", "--delay", "30", *keys)

    def wait_for_pixel(self, point, colour, what):
        seen = self.session.wait_for_pixel(self.window, *point, colour, timeout=15)
        self.assertEqual(seen, colour, what)

    def wait_for_band(self, band, colour):
        self.wait_for_pixel(self.at(*BAND_MIDDLES[band]), colour, band)

    def press_ok_at_start(self):
        """The focus starts on OK: Space presses it, and the result shows."""
        self.keys("space")
        self.wait_for_ink("Label8")

    def wait_for_ink(self, label, timeout=15):
        box = self.rect(label, PIXEL_TWIPS)
        wait_until(lambda: self.capture(box).ink(WHITE), f"{label} to show text", timeout)

    def client_size(self):
        geometry = self.session.x.create_resource_object("window", self.window).get_geometry()
        return geometry.width, geometry.height


class LayoutChecks:
    """The window's size, places and texts at the class's dots per inch."""

    def test_client_area_is_the_described_size_and_centred(self):
        width, height = self.client_size()
        expected = tuple(self.scaled(twips) for twips in CLIENT_TWIPS)
        self.assertLessEqual(abs(width - expected[0]), 1, f"width {width}, expected {expected}")
        self.assertLessEqual(abs(height - expected[1]), 1, f"height {height}, expected {expected}")
        window = self.session.x.create_resource_object("window", self.window)
        root = self.session.x.screen().root
        origin = window.translate_coords(root, 0, 0)
        left, top = -origin.x, -origin.y
        screen = root.get_geometry()
        # The frame around the client area is what is centred: allow for its border and title.
        self.assertLessEqual(abs(left + width / 2 - screen.width / 2), 2 * self.DPI / 96)
        self.assertLessEqual(abs(top + height / 2 - screen.height / 2), 20 * self.DPI / 96)

    def test_drawing_and_panels_sit_at_their_places(self):
        for name, x, y, colour in PLACES:
            with self.subTest(name):
                self.assertEqual(self.session.pixel(self.window, *self.at(x, y)), colour)

    def test_texts_show_whole_in_their_boxes_at_the_font_size(self):
        self.press_ok_at_start()
        for name, text, points, alignment in TEXTS:
            with self.subTest(f"{name} {text!r}"):
                # In from the box by a pixel, clear of rounding, or by a border's width where the
                # box lies on one; a right-aligned text's last pixel column is its box's own.
                left, top, right, bottom = self.rect(name, INSETS.get(name, 0))
                inset = 0 if name in INSETS else 1
                inner = self.capture((left + inset, top + inset,
                                      right - (0 if alignment == "right" else inset),
                                      bottom - inset))
                ink = inner.ink(inner.most_common())
                self.assertTrue(ink, "no text")
                ink_left, ink_top, ink_right, ink_bottom = bounds(ink)
                self.assertLess(ink_bottom, inner.bottom, "cut at the bottom")
                self.assertLess(ink_right, inner.right, "cut at the right")
                if alignment == "centred":
                    self.assertGreater(ink_left, inner.left, "cut at the left")
                if points:
                    em = points * self.DPI / 72
                    low, high = INK_HEIGHT_PER_EM
                    tall = ink_bottom - ink_top
                    self.assertTrue(low * em <= tall <= high * em,
                                    f"text {tall} pixels tall in a font of {em:.1f} pixels")

    def test_blank_panel_between_the_value_and_the_ohm_sign(self):
        self.press_ok_at_start()
        value_left, top, value_right, bottom = self.rect("Label1", PIXEL_TWIPS)
        sign_right = self.rect("Label2", PIXEL_TWIPS)[2]
        ink = self.capture((value_left, top, sign_right, bottom)).ink(WHITE)
        # The value is drawn in front of the ohm sign's box where the two overlap.
        value = [x for x, _ in ink if x < self.scaled(5415)]
        sign = [x for x, _ in ink if x >= self.scaled(5415)]
        self.assertTrue(value, "no value")
        self.assertTrue(sign, "no ohm sign")
        self.assertLess(max(value) + 1, min(sign), "no blank panel between them")


class PackagedProgram(ProgramUnderWine, LayoutChecks):
    def test_start_up_shows_the_described_state(self):
        for band, colour in STARTING_BANDS.items():
            with self.subTest(band):
                self.wait_for_band(band, colour)
        for label in ("Label1", "Label8"):
            with self.subTest(label):
                self.assertEqual(self.capture(self.rect(label, PIXEL_TWIPS)).ink(WHITE), {},
                                 "shows text before OK")

    def test_reads_4700_ohms_chosen_with_keys_copies_it_and_salir_exits_with_status_0(self):
        self.keys("Tab", *["Down"] * 7)  # CB2: violet
        self.keys("Tab", *["Down"] * 2)  # CB3: rojo
        self.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        self.keys("Tab", "Down")  # CB4: or
        self.keys("Tab", "space")  # OK
        for band, colour in [("Label3", YELLOW), ("Label4", VIOLET), ("Label5", RED),
                             ("Label6", GOLD)]:
            self.wait_for_band(band, colour)
        self.wait_for_ink("Label8")

        self.keys("ctrl+c")
        self.assertEqual(wait_for_clipboard(self.session.env, "4700 \u03a9 \u00b1 5 %"),
                         "4700 \u03a9 \u00b1 5 %")

        self.session.xdotool("mousemove", "--window", self.window,
                             *self.at(8107, 1867), "click", "1")  # the middle of SALIR
        self.assertEqual(self.program.wait(timeout=20), 0)

    def test_focus_starts_on_ok(self):
        self.keys("space")
        self.wait_for_ink("Label8")
        self.keys("ctrl+c")
        # OK straight after start: "R =  " 0 and the tolerance of silver.
        self.assertEqual(wait_for_clipboard(self.session.env, "0 \u03a9 \u00b1 10 %"),
                         "0 \u03a9 \u00b1 10 %")

    # From OK, each Tab moves to the next of these; Down in a list chooses its next entry and
    # so repaints the list's band.
    TAB_ORDER = [("CB2", BROWN), ("CB3", BROWN), ("Esc", None), ("CB1", BROWN),
                 ("CB4", GOLD), ("OK", None)]

    def test_tab_visits_ok_cb2_cb3_esc_cb1_cb4_and_back_to_ok(self):
        bands = dict(STARTING_BANDS)
        for control, colour in self.TAB_ORDER:
            with self.subTest(control):
                self.keys("Tab")
                if colour is None:
                    continue
                self.keys("Down")
                bands[BAND_OF[control]] = colour
                for band, expected in bands.items():
                    self.wait_for_band(band, expected)
        # Back on OK: Space writes the result.
        self.keys("space")
        self.wait_for_ink("Label8")

    def test_esc_is_third_in_tab_order_and_space_on_it_exits_with_status_0(self):
        self.keys("Tab", "Tab", "Tab", "space")
        self.assertEqual(self.program.wait(timeout=20), 0)

    # Keys that would press a default button (Enter) or a cancel button (Escape); each row ends
    # with the focus in CB2, where Down then shows that the keys before it were dealt with.
    NO_DEFAULT_BUTTON = [
        ("Enter in a list's text field", ["Tab", "Return"]),
        ("Enter in an open list", ["Tab", "F4", "Return"]),
        ("Escape in a list's text field", ["Tab", "Escape"]),
        ("Escape on OK", ["Escape", "Tab"]),
    ]

    def test_neither_button_is_the_default_or_the_cancel_button(self):
        for row, (name, keys) in enumerate(self.NO_DEFAULT_BUTTON):
            with self.subTest(name):
                if row:
                    self.restart()
                self.keys(*keys, "Down")
                self.wait_for_band("Label4", BROWN)
                self.assertIsNone(self.program.poll(), "the program ended")
                for label in ("Label1", "Label8"):
                    self.wait_for_blank(label, f"{label} shows a result: OK was pressed")

    def wait_for_blank(self, label, failure):
        """Waits until the label shows no text. A list closed over it leaves the screen there as
        it was until Wine shows the window again, even after later input was handled."""
        box = self.rect(label, PIXEL_TWIPS)
        try:
            wait_until(lambda: not self.capture(box).ink(WHITE), f"{label} to show no text", 15)
        except TimeoutError:
            self.fail(failure)

    def test_closing_from_the_frame_exits_with_status_0(self):
        self.session.close_from_frame(self.window)
        self.assertEqual(self.program.wait(timeout=20), 0)

    def test_pasting_4k7_sets_the_bands_and_shows_the_reading(self):
        set_clipboard(self.session.env, "4K7")
        self.keys("ctrl+v")
        for band, colour in [("Label3", YELLOW), ("Label4", VIOLET), ("Label5", RED),
                             ("Label6", SILVER)]:
            self.wait_for_band(band, colour)
        self.wait_for_ink("Label8")
        self.keys("ctrl+c")
        self.assertEqual(wait_for_clipboard(self.session.env, "4700 \u03a9 \u00b1 10 %"),
                         "4700 \u03a9 \u00b1 10 %")

    # The colours of CB1's entries from "rojo " to "violet", top to bottom.
    SWATCHES = [RED, ORANGE, YELLOW, GREEN, BLUE, VIOLET]

    def test_an_open_list_shows_each_entry_with_its_colour(self):
        for row, key in enumerate(["F4", "alt+Down"]):
            with self.subTest(key):
                if row:
                    self.restart()
                self.keys("Tab", "Tab", "Tab", "Tab", key)  # CB1
                rows = self.swatch_rows("CB1")
                self.assertEqual(rows, sorted(set(rows)), "swatches out of order")

    def swatch_rows(self, list_name, timeout=10):
        """The first screen row of each swatch colour below the list's field, read from the
        screen, where the open list is a window of its own, once every colour shows."""
        root = self.session.x.screen().root
        origin = self.session.x.create_resource_object("window", self.window).translate_coords(
            root, 0, 0)
        left, _, right, bottom = self.rect(list_name)
        screen = root.get_geometry()
        area = (left - origin.x, bottom - origin.y, right - origin.x,
                min(screen.height, bottom - origin.y + 12 * self.scaled(315)))

        def rows_of_every_swatch():
            shown = Capture(self.session, root.id, area)
            rows = [shown.first_row_of(colour) for colour in self.SWATCHES]
            return None if None in rows else rows

        return wait_until(rows_of_every_swatch, f"every swatch to show below {list_name}",
                          timeout)


class At144Dpi(ProgramUnderWine, LayoutChecks):
    DPI = 144


class At192Dpi(ProgramUnderWine, LayoutChecks):
    DPI = 192


class SystemColourChecks:
    """What the window does with the class's system colours: the caption labels and buttons take
    the face colour with the button-text colour; on the window's fixed fills, texts and lines keep
    the desktop's colour where it reads and turn black where it does not."""

    def face(self):
        return self.SYSTEM_COLOURS["ButtonFace"]

    def test_caption_labels_take_the_face_colour_and_their_text_reads(self):
        for label in ("Label9", "Label10", "Label11", "Label12"):
            with self.subTest(label):
                shown = self.capture(self.rect(label, PIXEL_TWIPS))
                self.assertEqual(shown.most_common(), self.face())
                self.assertReads(shown, self.face())

    def test_lines_and_borders_on_the_fixed_fills_read(self):
        window_text = self.SYSTEM_COLOURS["WindowText"]
        for name, (x, y), fill in [("the title panel's top border", (7500, 120), WHITE),
                                   ("the result panel's left border", (240, 3000), WHITE),
                                   ("the left lead", (540, 1800), BACKGROUND),
                                   ("the right lead", (4200, 1800), BACKGROUND)]:
            with self.subTest(name):
                self.assertEqual(self.session.pixel(self.window, *self.at(x, y)),
                                 readable_ink(window_text, fill))

    def test_dotted_pointer_reads_on_the_background(self):
        (x0, y0), (x1, y1) = LINE3
        dots = set()
        for step in range(10, 91):  # clear of the list above and the band below
            point = self.at(x0 + (x1 - x0) * step / 100, y0 + (y1 - y0) * step / 100)
            colour = self.session.pixel(self.window, *point)
            if colour != BACKGROUND:
                dots.add(colour)
        window_text = self.SYSTEM_COLOURS["WindowText"]
        expected = readable_ink(window_text, BACKGROUND)
        self.assertIn(expected, dots)
        if expected != window_text:
            self.assertNotIn(window_text, dots)

    def test_texts_on_the_white_panels_read(self):
        self.press_ok_at_start()
        button_text = self.SYSTEM_COLOURS["ButtonText"]
        for label in ("Label13", "Label1", "Label2", "Label8"):
            with self.subTest(label):
                ink = self.assertReads(self.capture(self.rect(label, PIXEL_TWIPS)), WHITE)
                self.assertIn(readable_ink(button_text, WHITE), ink.values())

    def assertReads(self, shown, fill):
        ink = shown.ink(fill)
        self.assertTrue(ink, "no text")
        best = max(contrast(colour, fill) for colour in ink.values())
        self.assertGreaterEqual(best, READABLE_CONTRAST, f"text on {fill} reads at {best:.2f}")
        return ink


class HighContrastBlack(ProgramUnderWine, SystemColourChecks):
    # White on black faces, yellow window text: lines in yellow would not read on the window's
    # white panels or grey background.
    SYSTEM_COLOURS = {"ButtonFace": (0, 0, 0), "ButtonText": (255, 255, 255),
                      "WindowText": (255, 255, 0), "Window": (0, 0, 0)}


class NavyInk(ProgramUnderWine, SystemColourChecks):
    # A desktop whose navy text reads everywhere: the window keeps it.
    SYSTEM_COLOURS = {"ButtonFace": (236, 233, 216), "ButtonText": (0, 0, 128),
                      "WindowText": (0, 0, 128)}


# Five and six bands, chosen from the window's menu. A list that more bands insert stands one
# list's pitch right of the list it follows, its caption above it; every control right of that
# list but the drawing moves by the pitch, every one reaching past it widens by it, and so does the
# window. On the body the value bands stay evenly spaced from the first, the tolerance band set
# apart by the described gap, the coefficient band a band's pitch after it. Six bands write the
# coefficient on a line of a caption's height beneath the tolerance: the result panel and the
# window grow by it.
LIST_PITCH = BOXES["CB2"][0] - BOXES["CB1"][0]
CAPTION_OF = {"CB1": "Label9", "CB2": "Label10", "CB3": "Label11", "CB4": "Label12",
              "CB5": "Label14", "CB6": "Label16"}
# The list each count inserts, with the list it follows.
INSERTED = [(5, "CB5", "CB2"), (6, "CB6", "CB4")]
COEFFICIENT_LINE_TWIPS = BOXES["Label9"][3]
# The lists left to right, as their bands lie on the body.
LISTS = {4: ["CB1", "CB2", "CB3", "CB4"], 5: ["CB1", "CB2", "CB5", "CB3", "CB4"],
         6: ["CB1", "CB2", "CB5", "CB3", "CB4", "CB6"]}


def boxes_for(bands):
    boxes = dict(BOXES)
    for from_count, list_name, follows in INSERTED:
        if bands < from_count:
            continue
        x = boxes[follows][0]
        for name, (left, top, width, height) in boxes.items():
            if left > x:
                boxes[name] = (left + LIST_PITCH, top, width, height)
            elif left < x < left + width:
                boxes[name] = (left, top, width + LIST_PITCH, height)
        for added, model in [(list_name, follows), (CAPTION_OF[list_name], CAPTION_OF[follows])]:
            left, top, width, height = boxes[model]
            boxes[added] = (left + LIST_PITCH, top, width, height)
    if bands == 6:
        left, top, width, height = boxes["Label8"]
        boxes["Label18"] = (left, top + height, width, COEFFICIENT_LINE_TWIPS)
        left, top, width, height = boxes["Shape2"]
        boxes["Shape2"] = (left, top, width, height + COEFFICIENT_LINE_TWIPS)
    return boxes


def client_twips_for(bands):
    inserted = sum(1 for from_count, _, _ in INSERTED if bands >= from_count)
    return (CLIENT_TWIPS[0] + inserted * LIST_PITCH,
            CLIENT_TWIPS[1] + (COEFFICIENT_LINE_TWIPS if bands == 6 else 0))


def band_middles_for(bands):
    """Each list's band's middle on the body, in twips, by list."""
    pitch = BAND_MIDDLES["Label4"][0] - BAND_MIDDLES["Label3"][0]
    gap = BAND_MIDDLES["Label6"][0] - BAND_MIDDLES["Label5"][0]
    x, middles = BAND_MIDDLES["Label3"][0], {}
    for list_name in LISTS[bands]:
        if list_name == "CB4":
            x += gap - pitch
        middles[list_name] = (x, BAND_MIDDLES["Label3"][1])
        x += pitch
    return middles


class BandCountsUnderWine(ProgramUnderWine):
    """The window after a band count is chosen from its menu; places follow that count."""
    bands = 4

    def choose_band_count(self, bands):
        """From the menu opened with the keyboard (the focus is on OK) of the start-up window:
        the count's digit is its access key. Waits until the window has the count's width and
        shows its layout drawn."""
        self.keys("shift+F10", str(bands))
        self.bands = bands
        width = self.scaled(client_twips_for(bands)[0])
        wait_until(lambda: abs(self.client_size()[0] - width) <= 1,
                   f"the window to be {width} wide", 15)
        self.wait_until_drawn()

    def wait_until_drawn(self, timeout=15):
        """Waits until the window shows its layout with the start-up choices: each band in its
        list's colour, each list's entry and arrow, each button's caption. The window paints
        itself in one piece and each control paints its own, so each is waited for."""
        self.wait_for_bands([SILVER if name == "CB4" else BLACK for name in LISTS[self.bands]])
        for name in LISTS[self.bands]:
            wait_until(lambda: self.field(name).ink(WHITE), f"{name} to show its entry", timeout)
            wait_until(lambda: self.arrow(name).ink(WHITE), f"{name} to show its arrow", timeout)
        for name in ("OK", "Esc"):
            wait_until(lambda: self.caption(name).ink(self.caption(name).most_common()),
                       f"{name} to show its caption", timeout)

    def field(self, name):
        """The left half of a list's text field, in from its frame (two pixels wide at 96 dpi),
        where its entry's text starts."""
        left, top, right, bottom = self.rect(name, 3 * PIXEL_TWIPS)
        return self.capture((left, top, (left + right) // 2, bottom))

    def arrow(self, name):
        """The right quarter of a list's closed box, in from its frame: its drop-down arrow."""
        left, top, right, bottom = self.rect(name, 3 * PIXEL_TWIPS)
        return self.capture((right - (right - left) // 4, top, right, bottom))

    def caption(self, name):
        """A button's face inside its edges and focus rectangle."""
        return self.capture(self.rect(name, INSETS[name]))

    def rect(self, name, inset=0):
        left, top, width, height = boxes_for(self.bands)[name]
        return (self.scaled(left + inset), self.scaled(top + inset),
                self.scaled(left + width - inset), self.scaled(top + height - inset))

    def wait_for_bands(self, colours):
        for (list_name, middle), colour in zip(band_middles_for(self.bands).items(), colours):
            self.wait_for_pixel(self.at(*middle), colour, f"the band of {list_name}")

    def assert_text_whole(self, name, alignment):
        """The label's or button's text shows, and none of it reaches its box's edges."""
        left, top, right, bottom = self.rect(name, INSETS.get(name, 0))
        inset = 0 if name in INSETS else 1
        inner = self.capture((left + inset, top + inset,
                              right - (0 if alignment == "right" else inset), bottom - inset))
        ink = inner.ink(inner.most_common())
        self.assertTrue(ink, "no text")
        ink_left, _, ink_right, ink_bottom = bounds(ink)
        self.assertLess(ink_bottom, inner.bottom, "cut at the bottom")
        self.assertLess(ink_right, inner.right, "cut at the right")
        if alignment == "centred":
            self.assertGreater(ink_left, inner.left, "cut at the left")


class FiveBands(BandCountsUnderWine):
    def test_reads_4750_ohms_at_1_percent_chosen_with_keys(self):
        self.choose_band_count(5)
        # The third digit's list comes after the second's in Tab order.
        self.keys("Tab", *["Down"] * 7)  # CB2: violet
        self.keys("Tab", *["Down"] * 5)  # CB5: verd
        self.keys("Tab", "Down")  # CB3: marron, × 10
        self.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        self.keys("Tab", "Up", "Up")  # CB4: from plata up to marron, ± 1 %
        self.keys("Tab", "space")  # OK
        self.wait_for_bands([YELLOW, VIOLET, GREEN, BROWN, BROWN])
        self.wait_for_ink("Label8")
        self.keys("ctrl+c")
        self.assertEqual(wait_for_clipboard(self.session.env, "4750 \u03a9 \u00b1 1 %"),
                         "4750 \u03a9 \u00b1 1 %")

    def test_pasting_three_digits_lays_out_five_bands_and_shows_the_reading(self):
        set_clipboard(self.session.env, "4.75 k\u03a9")
        self.keys("ctrl+v")
        self.bands = 5
        self.wait_for_bands([YELLOW, VIOLET, GREEN, BROWN, SILVER])
        width, _ = self.client_size()
        self.assertLessEqual(abs(width - self.scaled(client_twips_for(5)[0])), 1)
        self.wait_for_ink("Label8")
        self.keys("ctrl+c")
        self.assertEqual(wait_for_clipboard(self.session.env, "4750 \u03a9 \u00b1 10 %"),
                         "4750 \u03a9 \u00b1 10 %")

    def test_four_bands_again_is_the_start_up_window_pixel_for_pixel(self):
        self.wait_until_drawn()
        client = (0, 0, *self.client_size())
        before = self.capture(client)
        self.choose_band_count(6)
        self.choose_band_count(4)
        self.assertEqual(self.client_size(), client[2:])
        after = []

        def shows_the_start_up_window():
            after[:] = [self.capture(client)]
            return after[0].data == before.data

        try:
            wait_until(shows_the_start_up_window, "the start-up window's pixels", 15)
        except TimeoutError:
            differing = [(point, before[point], after[0][point]) for point in before.points()
                         if before[point] != after[0][point]]
            self.fail(f"{len(differing)} pixels differ: {differing[:10]}")


class SixBandLayoutChecks:
    """The six-band window, laid out from the start-up state: nothing overlaps, nothing is cut."""

    def setUp(self):
        super().setUp()
        self.choose_band_count(6)

    def test_window_widens_by_two_lists_and_grows_by_the_coefficient_line(self):
        width, height = self.client_size()
        expected = tuple(self.scaled(twips) for twips in client_twips_for(6))
        self.assertLessEqual(abs(width - expected[0]), 1, f"width {width}, expected {expected}")
        self.assertLessEqual(abs(height - expected[1]), 1, f"height {height}, expected {expected}")

    def test_texts_show_whole_in_their_boxes(self):
        self.keys("space")  # OK: the result, the tolerance and the coefficient
        self.wait_for_ink("Label18")
        texts = [(CAPTION_OF[name], "centred") for name in LISTS[6]]
        texts += [("Label13", "centred"), ("OK", "centred"), ("Esc", "centred"),
                  ("Label1", "right"), ("Label8", "centred"), ("Label18", "centred")]
        for name, alignment in texts:
            with self.subTest(name):
                self.assert_text_whole(name, alignment)

    def test_lists_and_captions_stand_apart_on_the_background(self):
        # Between neighbours, and between the last and the title panel, only the background.
        for row in (LISTS[6], [CAPTION_OF[name] for name in LISTS[6]]):
            names = row + ["Shape1"]
            top, bottom = self.rect(row[0])[1], self.rect(row[0])[3]
            for before, after in zip(names, names[1:]):
                with self.subTest(f"{before} and {after}"):
                    gap = (self.rect(before)[2] + 1, top, self.rect(after)[0] - 1, bottom)
                    self.assertEqual(set(self.capture(gap).ink(BACKGROUND).values()), set())

    def test_each_list_shows_its_first_entry_in_its_field(self):
        for name in LISTS[6]:
            with self.subTest(name):
                field = self.field(name)
                self.assertEqual(field.most_common(), WHITE)
                self.assertTrue(field.ink(WHITE), "no entry shows")

    def test_bands_lie_apart_on_the_body_in_their_lists_colours(self):
        self.wait_for_bands([BLACK, BLACK, BLACK, BLACK, SILVER, BLACK])
        middles = list(band_middles_for(6).values())
        for (x, y), (next_x, _) in zip(middles, middles[1:]):
            with self.subTest(f"body between {x} and {next_x}"):
                self.assertEqual(self.session.pixel(self.window, *self.at((x + next_x) // 2, y)),
                                 BODY)

    def test_the_result_panel_holds_the_coefficient_line(self):
        left, top, right, bottom = self.rect("Shape2")
        self.assertEqual(self.session.pixel(self.window, left + 30, bottom - 1), BLACK,
                         "the panel's bottom border")
        self.assertEqual(self.session.pixel(self.window, left + 30, bottom + 1), BACKGROUND,
                         "the background below the panel")


class SixBandsAt96Dpi(SixBandLayoutChecks, BandCountsUnderWine):
    pass


class SixBandsAt192Dpi(SixBandLayoutChecks, BandCountsUnderWine):
    DPI = 192
    SCREEN = (2000, 1400)  # the six-band window at twice its size is wider than 1600 pixels


class Installer(unittest.TestCase):
    def setUp(self):
        self.session = WineSession()
        self.addCleanup(self.session.close)

    def test_installs_for_the_user_starts_and_uninstalls_without_a_trace(self):
        setup = os.path.join(BUILD, f"resistor-code-{VERSION}-setup.exe")
        self.session.wine("wine", setup, "/S")
        self.session.wait_for_wine()

        folder = self.session.unix_path(
            self.session.windows_variable("LOCALAPPDATA") + r"\Programs\resistor-code")
        shortcut = self.session.unix_path(
            self.session.windows_variable("APPDATA")
            + r"\Microsoft\Windows\Start Menu\Programs\Resistor Code.lnk")
        installed = sorted(os.path.relpath(path, folder) for path in
                           glob.glob(os.path.join(folder, "**"), recursive=True)
                           if os.path.isfile(path))
        shipped = sorted(os.path.relpath(path, staged()) for path in
                         glob.glob(os.path.join(staged(), "**"), recursive=True)
                         if os.path.isfile(path))
        self.assertEqual(installed, sorted(shipped + ["uninstall.exe"]))
        self.assertTrue(os.path.isfile(shortcut))

        entry = self.session.wine("wine", "reg", "query", UNINSTALL_KEY)
        self.assertRegex(entry, r"DisplayName\s+REG_SZ\s+Resistor Code\r?\n")
        self.assertRegex(entry, r"DisplayVersion\s+REG_SZ\s+1\.00\r?\n")
        self.assertRegex(entry, r"DisplayIcon\s+REG_SZ\s+.*\\resistor-code\.exe,0\r?\n")
        self.assertRegex(entry, r"UninstallString\s+REG_SZ\s+\".*\\uninstall\.exe\"")

        program = subprocess.Popen(["wine", os.path.join(folder, "resistor-code.exe")],
                                   env=self.session.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        try:
            window = self.session.find_window(TITLE, timeout=60)
            self.session.close_from_frame(window)
            self.assertEqual(program.wait(timeout=20), 0)
        finally:
            if program.poll() is None:
                program.kill()
                program.wait()

        # The uninstaller copies itself away and runs from there: wait for every process.
        self.session.wine("wine", os.path.join(folder, "uninstall.exe"), "/S")
        self.session.wait_for_wine()
        self.assertFalse(os.path.exists(folder), "the program's folder is removed")
        self.assertFalse(os.path.exists(shortcut), "the Start-menu entry is removed")
        query = subprocess.run(["wine", "reg", "query", UNINSTALL_KEY], env=self.session.env,
                               capture_output=True, text=True)
        self.assertNotEqual(query.returncode, 0, "the uninstall entry is removed")


# DLLs that are part of Windows itself, which a window of controls may load; a compiler's or
# toolkit's runtime (libstdc++-6, libgcc_s_seh-1, libwinpthread-1, msvcp140, Qt6Core) is not.
WINDOWS_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "dwmapi.dll", "gdi32.dll", "imm32.dll",
    "kernel32.dll", "msvcrt.dll", "ntdll.dll", "ole32.dll", "oleacc.dll", "oleaut32.dll",
    "shcore.dll", "shell32.dll", "shlwapi.dll", "uiautomationcore.dll", "user32.dll",
    "uxtheme.dll", "version.dll",
}
ZIP_LIMIT_BYTES = 1024 * 1024


class ExeResources(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pe = pefile.PE(staged("resistor-code.exe"))

    def test_is_a_64_bit_gui_program(self):
        self.assertEqual(self.pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_AMD64"])
        self.assertEqual(self.pe.OPTIONAL_HEADER.Subsystem,
                         pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_GUI"])

    def test_version_record_is_1_0_0_0_shown_as_1_00(self):
        fixed = self.pe.VS_FIXEDFILEINFO[0]
        self.assertEqual((fixed.FileVersionMS, fixed.FileVersionLS), (0x10000, 0))
        self.assertEqual((fixed.ProductVersionMS, fixed.ProductVersionLS), (0x10000, 0))
        strings = {}
        for info in self.pe.FileInfo[0]:
            if info.Key == b"StringFileInfo":
                for table in info.StringTable:
                    strings.update(table.entries)
        self.assertEqual(strings[b"FileVersion"], b"1.00")
        self.assertEqual(strings[b"ProductVersion"], b"1.00")

    def test_icon_group_holds_a_16_pixel_16_colour_image(self):
        groups = [entry for entry in self.pe.DIRECTORY_ENTRY_RESOURCE.entries
                  if entry.id == pefile.RESOURCE_TYPE["RT_GROUP_ICON"]]
        self.assertEqual(len(groups), 1)
        data_entry = groups[0].directory.entries[0].directory.entries[0].data.struct
        data = self.pe.get_data(data_entry.OffsetToData, data_entry.Size)
        _, kind, count = struct.unpack_from("<HHH", data)
        self.assertEqual(kind, 1)
        # Each entry: width, height, colours, reserved, planes, bits per pixel, size, id.
        images = [struct.unpack_from("<BBBBHHIH", data, 6 + 14 * i)[:6] for i in range(count)]
        self.assertIn((16, 16, 16, 0, 1, 4), images)

    def test_imports_only_dlls_windows_ships(self):
        imported = [entry.dll.decode().lower() for entry in
                    getattr(self.pe, "DIRECTORY_ENTRY_IMPORT", []) +
                    getattr(self.pe, "DIRECTORY_ENTRY_DELAY_IMPORT", [])]
        self.assertIn("user32.dll", imported)
        self.assertEqual(sorted(set(imported) - WINDOWS_DLLS), [])

    def test_nothing_but_the_exe_and_its_notices_ships_and_no_dll(self):
        with zipfile.ZipFile(os.path.join(BUILD, f"resistor-code-{VERSION}-win64.zip")) as zip:
            zipped = [name for name in zip.namelist() if not name.endswith("/")]
        staged_files = [os.path.relpath(path, staged()) for path in
                        glob.glob(os.path.join(staged(), "**"), recursive=True)
                        if os.path.isfile(path)]
        for where, files in [("zip", zipped), ("stage", staged_files)]:
            with self.subTest(where):
                self.assertIn("resistor-code.exe", [os.path.basename(name) for name in files])
                self.assertEqual([name for name in files if name.lower().endswith(".dll")], [])

    def test_zip_stays_under_1_mb(self):
        size = os.path.getsize(os.path.join(BUILD, f"resistor-code-{VERSION}-win64.zip"))
        self.assertLess(size, ZIP_LIMIT_BYTES, f"the zip is {size} bytes")


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
