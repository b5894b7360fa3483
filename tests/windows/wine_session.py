"""A private X display with a fresh Wine prefix, for running the Windows build as a user would.

The prefix is new for every session, so nothing of an earlier run (an installed copy, a registry
value) can make a test pass. Like Windows, which resolves "MS Sans Serif" through its font
substitutes to a scalable sans face, the prefix maps it, and the faces of Wine's dialog font, to
Debian's DejaVu Sans, which has a true bold face for the window's bold title and result.

Every Wine command that fails raises WineError with what Wine printed on both streams. A prefix
whose first start fails is made once more, after its failure is printed.

Run as a program, it runs one command inside such a session and exits with its status:
    wine_session.py ctest --test-dir build/windows
There Wine leaves its windows unmanaged: closing a managed window waits two seconds for a window
manager that Xvfb does not have.
"""
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "system"))
from x_session import XSession  # noqa: E402

FONT_SUBSTITUTES = r"HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes"
SANS_FACE = "DejaVu Sans"
# The window's named face, and the faces Wine gives its dialog and message fonts.
SUBSTITUTED = ["MS Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2", "Tahoma"]
LINGER_SECONDS = 3
BOOT_SECONDS = 600


def wait_until(condition, what, timeout):
    """Calls condition until it returns something true, and returns that; after timeout seconds
    without, raises TimeoutError naming what was awaited. The checks come often enough for a test
    and seldom enough to leave the machine to the programs under test."""
    deadline = time.monotonic() + timeout
    while True:
        found = condition()
        if found:
            return found
        if time.monotonic() >= deadline:
            raise TimeoutError(f"waited {timeout} s for {what}")
        time.sleep(0.02)


class WineError(RuntimeError):
    """A Wine command that failed, with everything it printed."""

    def __init__(self, command, what, stdout, stderr):
        def text(output):
            return output.strip() or "(nothing)"
        super().__init__(f"{' '.join(command)} {what}\n"
                         f"--- its standard output:\n{text(stdout)}\n"
                         f"--- its standard error:\n{text(stderr)}")


class WineSession(XSession):
    def __init__(self, managed_windows=True, width=1600, height=1200):
        self.prefix = None
        # Room for the window at twice its size, as the high-DPI test shows it.
        super().__init__(width=width, height=height)
        try:
            self._make_prefix(managed_windows)
        except BaseException:
            self.close()
            raise

    def _make_prefix(self, managed_windows):
        try:
            self._boot()
        except WineError as failure:
            # A prefix's first start is the one step that has failed on a brand-new machine and
            # then passed on the next run: say what Wine printed, and try once more afresh.
            print(f"The Wine prefix did not start; once more in a new one.\n{failure}",
                  file=sys.stderr)
            self._remove_prefix()
            self._boot()
        for face in SUBSTITUTED:
            self.wine("wine", "reg", "add", FONT_SUBSTITUTES, "/v", face, "/d", SANS_FACE, "/f")
        if not managed_windows:
            self.wine("wine", "reg", "add", r"HKCU\Software\Wine\X11 Driver", "/v", "Managed",
                      "/d", "N", "/f")
        self.wait_for_wine()

    def _boot(self):
        self.prefix = tempfile.TemporaryDirectory(prefix="wine-")
        # No Mono or Gecko (nothing here needs .NET or HTML, and asking for them opens dialogs),
        # and no menu builder, which would write desktop entries and file associations into the
        # user's home.
        self.env.update(WINEPREFIX=self.prefix.name, WINEARCH="win64", WINEDEBUG="-all",
                        WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
        # Wine's server and services stay up a few seconds after the last program ends, so that
        # programs run one after another do not each wait for Wine to start again.
        self.wine("wineserver", f"--persistent={LINGER_SECONDS}")
        # The first start fills the prefix; Wine itself waits up to five minutes for that, so
        # the timeout here is longer, and Wine's errors are kept to say why it failed.
        self.wine("wineboot", "--init", timeout=BOOT_SECONDS, debug="err+all,fixme-all")
        self.wait_for_wine(timeout=BOOT_SECONDS)

    def wine(self, *command, timeout=120, debug=None):
        """Runs a Wine command to its end; returns what it printed. A failure says what Wine
        printed, on both streams. debug, when given, is the WINEDEBUG of this command."""
        env = self.env if debug is None else dict(self.env, WINEDEBUG=debug)
        # Files, not pipes: a wineserver the command starts keeps them open after it ends.
        with tempfile.TemporaryFile() as out, tempfile.TemporaryFile() as err:
            try:
                status = subprocess.run(command, env=env, stdout=out, stderr=err,
                                        timeout=timeout).returncode
                what = f"exited with status {status}"
            except subprocess.TimeoutExpired:
                status, what = None, f"still running after {timeout} s"
            printed = []
            for stream in (out, err):
                stream.seek(0)
                printed.append(stream.read().decode(errors="replace"))
        if status != 0:
            raise WineError(command, what, *printed)
        return printed[0]

    def wait_for_wine(self, timeout=120):
        """Waits until every Windows process of the prefix has ended (and Wine with them)."""
        self.wine("wineserver", "--wait", timeout=timeout)

    def unix_path(self, windows_path):
        return self.wine("winepath", "--unix", windows_path).strip()

    def windows_variable(self, name):
        return self.wine("wine", "cmd", "/c", f"echo %{name}%").strip()

    def _remove_prefix(self):
        subprocess.run(["wineserver", "--kill"], env=self.env)
        subprocess.run(["wineserver", "--wait"], env=self.env)
        self.prefix.cleanup()
        self.prefix = None

    def close(self):
        if self.prefix:
            self._remove_prefix()
        super().close()


if __name__ == "__main__":
    session = WineSession(managed_windows=False)
    try:
        status = subprocess.run(sys.argv[1:], env=session.env).returncode
    finally:
        session.close()
    sys.exit(status)
