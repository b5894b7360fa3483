#!/usr/bin/python3
"""Takes the README's screenshots of the real program under Xvfb: the open list with its colour
swatches, the result panel's tooltip, and the window on a dark GNOME desktop.

Usage: docs/screenshots.py [FOLDER]
The program is the one scripts/test built; the pictures go to FOLDER, docs/ by default.
"""
import os
import struct
import subprocess
import sys
import time
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "system"))
from x_session import XSession  # noqa: E402
from Xlib import X  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
PROGRAM_PATH_FILE = os.path.join(HERE, "..", "build", "test", "programs", "resistor-code")


def save_png(session, window, x, y, width, height, path):
    image = session.x.create_resource_object("window", window).get_image(
        x, y, width, height, X.ZPixmap, 0xFFFFFFFF)
    rows = b"".join(
        b"\0" + b"".join(bytes((image.data[i + 2], image.data[i + 1], image.data[i]))
                         for i in range(row * width * 4, (row + 1) * width * 4, 4))
        for row in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" +
                chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


READING_KEYS = ["Tab", *["Down"] * 7, "Tab", "Down", "Down", "Tab", "Tab", *["Down"] * 4, "Tab",
                "Down", "Tab", "space"]


def dark_desktop(path, folder):
    session = XSession(width=800, height=500)
    program = subprocess.Popen([path], env=dict(session.env, QT_QPA_PLATFORMTHEME="gtk3",
                                                GTK_THEME="Adwaita:dark"))
    try:
        window = session.find_window("CALCULO DE LA RESISTENCIA")
        geometry = session.x.create_resource_object("window", window).get_geometry()
        session.xdotool("windowfocus", "--sync", window)
        session.xdotool("key", "--delay", "30", *READING_KEYS)
        time.sleep(0.5)
        save_png(session, window, 0, 0, geometry.width, geometry.height,
                 os.path.join(folder, "dark-theme.png"))
    finally:
        program.kill()
        program.wait()
        session.close()


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else HERE
    with open(PROGRAM_PATH_FILE) as recorded:
        path = recorded.read().strip()
    dark_desktop(path, folder)
    session = XSession(width=800, height=500)
    program = subprocess.Popen([path], env=session.env)
    try:
        window = session.find_window("CALCULO DE LA RESISTENCIA")
        root = session.x.screen().root
        geometry = session.x.create_resource_object("window", window).get_geometry()
        origin = root.translate_coords(window, 0, 0)
        session.xdotool("windowfocus", "--sync", window)
        session.xdotool("key", "--delay", "30", *READING_KEYS)
        session.xdotool("mousemove", "--window", window, 90, 42, "click", "1")  # CB1's arrow
        time.sleep(0.5)
        save_png(session, root.id, origin.x, origin.y, geometry.width, 260,
                 os.path.join(folder, "open-list.png"))
        session.xdotool("key", "Escape")
        session.xdotool("mousemove", "--window", window, 200, 205)
        time.sleep(1.5)
        # The tooltip's three lines reach a little below the window.
        save_png(session, root.id, origin.x, origin.y, geometry.width, 290,
                 os.path.join(folder, "tooltip.png"))
    finally:
        program.kill()
        program.wait()
        session.close()


if __name__ == "__main__":
    main()
