"""Checks what a Windows user gets, under Wine on Xvfb, each test in a fresh Wine prefix: the
packaged program read from the screen and the clipboard, the installer and its uninstaller, and
the exe's own resources.

Usage: windows_test.py BUILD_DIRECTORY   (as left by scripts/package-windows)
"""
import glob
import os
import struct
import subprocess
import sys
import time
import unittest

import pefile

from wine_session import WineSession

BUILD = None
TITLE = "CALCULO DE LA RESISTENCIA DE UN CONDUCTOR"
VERSION = "1.0.0"
CLIENT_SIZE = (610, 269)
UNINSTALL_KEY = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\resistor-code"


def staged(*relative):
    return os.path.join(BUILD, "stage", f"resistor-code-{VERSION}", *relative)


class ProgramUnderWine(unittest.TestCase):
    """Starts a copy of the program for each test, in one new session for the class."""

    @classmethod
    def setUpClass(cls):
        cls.session = WineSession()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def start(self, exe):
        self.program = subprocess.Popen(["wine", exe], env=self.session.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop_program)
        self.window = self.session.find_window(TITLE, timeout=60)

    def stop_program(self):
        if self.program.poll() is None:
            self.program.kill()
            self.program.wait()
        self.session.wait_for_wine()

    def keys(self, *keys):
        self.session.xdotool("key", "--delay", "30", *keys)

    def wait_for_pixel(self, x, y, colour):
        seen = self.session.wait_for_pixel(self.window, x, y, colour, timeout=15)
        self.assertEqual(seen, colour, f"pixel at {x}, {y}")


class PackagedProgram(ProgramUnderWine):
    def setUp(self):
        self.start(staged("resistor-code.exe"))
        self.wait_for_pixel(188, 120, (224, 224, 224))  # the silver tolerance band at start

    def test_client_area_is_610_by_269_and_centred(self):
        window = self.session.x.create_resource_object("window", self.window)
        geometry = window.get_geometry()
        self.assertEqual((geometry.width, geometry.height), CLIENT_SIZE)
        root = self.session.x.screen().root
        origin = window.translate_coords(root, 0, 0)
        left, top = -origin.x, -origin.y
        screen = root.get_geometry()
        # The frame around the client area is what is centred: allow for its border and title.
        self.assertLessEqual(abs(left + CLIENT_SIZE[0] / 2 - screen.width / 2), 2)
        self.assertLessEqual(abs(top + CLIENT_SIZE[1] / 2 - screen.height / 2), 20)

    def test_reads_4700_ohms_chosen_with_keys_copies_it_and_salir_exits_with_status_0(self):
        for x, colour in [(92, (0, 0, 0)), (116, (0, 0, 0)), (140, (0, 0, 0))]:
            self.wait_for_pixel(x, 120, colour)
        self.session.xdotool("windowfocus", "--sync", self.window)
        # Focus starts on OK; Tab goes to CB2, CB3, Esc, CB1, CB4 and back to OK.
        self.keys("Tab", *["Down"] * 7)  # CB2: violet
        self.keys("Tab", *["Down"] * 2)  # CB3: rojo
        self.keys("Tab", "Tab", *["Down"] * 4)  # CB1: amari
        self.keys("Tab", "Down")  # CB4: or
        self.keys("Tab", "space")  # OK
        for x, colour in [(92, (255, 255, 0)), (116, (192, 0, 192)), (140, (255, 0, 0)),
                          (188, (255, 192, 128)), (100, (255, 224, 192))]:
            self.wait_for_pixel(x, 120, colour)

        self.keys("ctrl+c")
        copied = ""
        deadline = time.monotonic() + 10
        while copied != "4700 \u03a9 \u00b1 5 %" and time.monotonic() < deadline:
            copied = subprocess.run(["xclip", "-o", "-selection", "clipboard"],
                                    env=self.session.env, capture_output=True, text=True,
                                    timeout=10).stdout
            time.sleep(0.1)
        self.assertEqual(copied, "4700 \u03a9 \u00b1 5 %")

        self.session.xdotool("mousemove", "--window", self.window, 540, 124, "click", "1")
        self.assertEqual(self.program.wait(timeout=20), 0)

    def test_closing_from_the_frame_exits_with_status_0(self):
        self.session.close_from_frame(self.window)
        self.assertEqual(self.program.wait(timeout=20), 0)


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


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
