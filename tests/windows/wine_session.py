"""A private X display with a fresh Wine prefix, for running the Windows build as a user would.

The prefix is new for every session, so nothing of an earlier run (an installed copy, a registry
value) can make a test pass. Like Windows, which resolves "MS Sans Serif" through its font
substitutes to a scalable sans face, the prefix maps it, and the faces of Wine's dialog font, to
Debian's DejaVu Sans. (Wine's own Tahoma, from fonts-wine, draws its bold face as thin as the
regular one under Qt, which would hide the window's bold title and result.)

Run as a program, it runs one command inside such a session and exits with its status:
    wine_session.py ctest --test-dir build/windows
There Wine leaves its windows unmanaged: the widget tests open and close hundreds of windows, and
closing a managed one waits two seconds for a window manager that Xvfb does not have.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
from x_session import XSession  # noqa: E402

FONT_SUBSTITUTES = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes"
SANS_FACE = "DejaVu Sans"
# The window's named face, and the faces Wine gives its dialog and message fonts.
SUBSTITUTED = ["MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma"]
LINGER_SECONDS = 3


class WineSession(XSession):
    def __init__(self, managed_windows=True):
        self.prefix = None
        # Room for the window at twice its size, as the high-DPI test shows it.
        super().__init__(width=1600, height=1200)
        try:
            self._make_prefix(managed_windows)
        except BaseException:
            self.close()
            raise

    def _make_prefix(self, managed_windows):
        self.prefix = tempfile.TemporaryDirectory(prefix="wine-")
        # The Windows Qt reads the environment too: it must choose its own platform.
        for name in ("QT_QPA_PLATFORM", "QT_SCALE_FACTOR", "QT_FONT_DPI"):
            self.env.pop(name, None)
        self.env.update(WINEPREFIX=self.prefix.name, WINEARCH="win64", WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=")
        # Wine's server and services stay up a few seconds after the last program ends, so that
        # programs run one after another do not each wait for Wine to start again.
        subprocess.run(["wineserver", f"--persistent={LINGER_SECONDS}"], env=self.env, check=True)
        self.wine("wineboot", "--init")
        for face in SUBSTITUTED:
            self.wine("wine", "reg", "add", FONT_SUBSTITUTES, "/v", face, "/d", SANS_FACE, "/f")
        if not managed_windows:
            self.wine("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                      "/d", "N", "/f")
        self.wait_for_wine()

    def wine(self, *command, timeout=120):
        """Runs a Wine command to its end; returns what it printed."""
        return subprocess.run(command, env=self.env, check=True, capture_output=True, text=True,
                              timeout=timeout).stdout

    def wait_for_wine(self, timeout=120):
        """Waits until every Windows process of the prefix has ended (and Wine with them)."""
        subprocess.run(["wineserver", "--wait"], env=self.env, check=True, timeout=timeout)

    def unix_path(self, windows_path):
        return self.wine("winepath", "--unix", windows_path).strip()

    def windows_variable(self, name):
        return self.wine("wine", "cmd", "/c", f"echo %{name}%").strip()

    def close(self):
        if self.prefix:
            subprocess.run(["wineserver", "--kill"], env=self.env)
            subprocess.run(["wineserver", "--wait"], env=self.env)
            self.prefix.cleanup()
        super().close()


if __name__ == "__main__":
    session = WineSession(managed_windows=False)
    try:
        status = subprocess.run(sys.argv[1:], env=session.env).returncode
    finally:
        session.close()
    sys.exit(status)
