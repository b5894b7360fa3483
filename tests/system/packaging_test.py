"""Checks what the build hands to desktops: the installed tree, its desktop entry and metadata,
the Debian package (its files, its worked-out Depends, and its binary opening a window), the icon
renditions and the Windows resource script.

Usage: packaging_test.py BUILD_DIRECTORY
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

from x_session import XSession

BUILD = None
VERSION = "1.0.0"
APP_ID = "org.example.ResistorCode"


def run(*command, **options):
    return subprocess.run(command, check=True, capture_output=True, text=True, **options).stdout


class InstalledTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.TemporaryDirectory()
        run("cmake", "--install", BUILD, "--prefix", "/usr",
            env=dict(os.environ, DESTDIR=cls.root.name))

    @classmethod
    def tearDownClass(cls):
        cls.root.cleanup()

    def path(self, relative):
        return os.path.join(self.root.name, "usr", relative)

    def test_holds_the_program_its_entry_metadata_and_icons(self):
        for relative in ["bin/resistor-code", f"share/applications/{APP_ID}.desktop",
                         f"share/metainfo/{APP_ID}.metainfo.xml",
                         *[f"share/icons/hicolor/{s}x{s}/apps/resistor-code.png"
                           for s in (16, 32, 48, 64)]]:
            with self.subTest(relative):
                self.assertTrue(os.path.isfile(self.path(relative)))

    def test_desktop_entry_validates(self):
        run("desktop-file-validate", self.path(f"share/applications/{APP_ID}.desktop"))

    def test_metadata_validates_and_carries_the_version(self):
        metainfo = self.path(f"share/metainfo/{APP_ID}.metainfo.xml")
        run("appstreamcli", "validate", "--no-net", metainfo)
        with open(metainfo, encoding="utf-8") as f:
            self.assertIn(f'<release version="{VERSION}"', f.read())


class DebianPackage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.output = tempfile.TemporaryDirectory()
        run("cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
            "-B", cls.output.name)
        cls.deb = os.path.join(cls.output.name, f"resistor-code_{VERSION}_amd64.deb")

    @classmethod
    def tearDownClass(cls):
        cls.output.cleanup()

    def field(self, name):
        return run("dpkg-deb", "-f", self.deb, name).strip()

    def test_has_the_project_version(self):
        self.assertEqual(self.field("Version"), VERSION)
        self.assertEqual(self.field("Package"), "resistor-code")

    def test_depends_on_the_libraries_the_binary_links(self):
        depends = self.field("Depends")
        for library in ("libc6", "libstdc++6", "libqt6core6", "libqt6gui6", "libqt6widgets6",
                        "qt6-qpa-plugins"):
            with self.subTest(library):
                self.assertRegex(depends, rf"(^|, ){re.escape(library)}( \(|,|$)")

    def test_holds_the_installed_files(self):
        contents = run("dpkg-deb", "-c", self.deb)
        for path in ("./usr/bin/resistor-code", f"./usr/share/applications/{APP_ID}.desktop",
                     f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
                     "./usr/share/icons/hicolor/16x16/apps/resistor-code.png"):
            with self.subTest(path):
                self.assertIn(path, contents)

    def test_packaged_binary_opens_its_window_and_closes_with_status_0(self):
        with tempfile.TemporaryDirectory() as root:
            run("dpkg-deb", "-x", self.deb, root)
            session = XSession()
            try:
                program = subprocess.Popen([os.path.join(root, "usr/bin/resistor-code")],
                                           env=session.env)
                try:
                    window = session.find_window("CALCULO DE LA RESISTENCIA")
                    session.close_from_frame(window)
                    self.assertEqual(program.wait(timeout=10), 0)
                finally:
                    if program.poll() is None:
                        program.kill()
                        program.wait()
            finally:
                session.close()


class Icon(unittest.TestCase):
    def test_ico_holds_16_colour_renditions_from_16_pixels_up(self):
        with open(os.path.join(BUILD, "packaging/icons/resistor-code.ico"), "rb") as f:
            data = f.read()
        reserved, kind, count = struct.unpack_from("<HHH", data)
        self.assertEqual((reserved, kind), (0, 1))
        sizes = []
        for i in range(count):
            width, height, colours, _, planes, bits, length, offset = struct.unpack_from(
                "<BBBBHHII", data, 6 + 16 * i)
            header_size, _, doubled_height, _, header_bits = struct.unpack_from(
                "<IiiHH", data, offset)
            self.assertEqual((colours, planes, bits, header_size, header_bits), (16, 1, 4, 40, 4))
            self.assertEqual(doubled_height, 2 * height)
            self.assertLessEqual(offset + length, len(data))
            sizes.append((width, height))
        self.assertEqual(sizes, [(16, 16), (32, 32), (48, 48)])


class WindowsResource(unittest.TestCase):
    def test_version_record_and_icon_compile_and_read_back(self):
        with tempfile.TemporaryDirectory() as scratch:
            compiled = os.path.join(scratch, "resistor-code.res")
            # The script needs no system headers, so the host's preprocessor serves.
            run("x86_64-w64-mingw32-windres", "--preprocessor=cpp",
                "-i", os.path.join(BUILD, "packaging/resistor-code.rc"), "-O", "res",
                "-o", compiled)
            script = run("x86_64-w64-mingw32-windres", "-i", compiled, "-O", "rc")
        self.assertIn("FILEVERSION 1, 0, 0, 0", script)
        self.assertIn("PRODUCTVERSION 1, 0, 0, 0", script)
        self.assertRegex(script, r'VALUE "FileVersion", "1\.00"')
        self.assertRegex(script, r'VALUE "ProductVersion", "1\.00"')
        self.assertIn("RT_GROUP_ICON", script)
        self.assertEqual(script.count("RT_ICON */"), 3)


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
