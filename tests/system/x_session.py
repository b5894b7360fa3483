"""A private X display and session bus for driving the real program, as a desktop would run it.

Xvfb picks its own display number (-displayfd), so other X servers on the machine do not matter.
"""
import os
import subprocess
import tempfile
import time

from Xlib import X, display, protocol


def wait_until(condition, what, timeout):
    """Returns condition()'s first true answer, asked every 50 ms; after timeout seconds without
    one, raises TimeoutError naming what was waited for."""
    deadline = time.monotonic() + timeout
    while not (answer := condition()):
        if time.monotonic() > deadline:
            raise TimeoutError(f"waited {timeout} s for {what}")
        time.sleep(0.05)
    return answer


class XSession:
    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_fd], stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as pipe:
            number = pipe.readline().strip()
        if not number:
            self.xvfb.kill()
            raise RuntimeError("Xvfb did not start")
        self.display_name = f":{number}"
        self.x = self.runtime_dir = self.bus_pid = None
        try:
            self._start_session()
        except BaseException:
            self.close()
            raise

    def _start_session(self):
        self.x = display.Display(self.display_name)
        self.runtime_dir = tempfile.TemporaryDirectory()
        self.env = dict(os.environ, DISPLAY=self.display_name, QT_QPA_PLATFORM="xcb",
                        XDG_RUNTIME_DIR=self.runtime_dir.name, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        QT_SCALE_FACTOR="1", QT_FONT_DPI="96", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        self.env.pop("QT_QPA_PLATFORMTHEME", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, capture_output=True,
                             text=True, check=True).stdout
        for line in bus.splitlines():
            if "=" in line and line.endswith(";") and not line.startswith("export"):
                key, value = line[:-1].split("=", 1)
                self.env[key] = value.strip("'")
        self.bus_pid = int(self.env["DBUS_SESSION_BUS_PID"])

    def close(self):
        if self.bus_pid:
            try:
                os.kill(self.bus_pid, 15)
            except ProcessLookupError:
                pass
        if self.x:
            self.x.close()
        self.xvfb.terminate()
        self.xvfb.wait()
        if self.runtime_dir:
            self.runtime_dir.cleanup()

    def xdotool(self, *args):
        return subprocess.run(["xdotool", *map(str, args)], env=self.env, check=True,
                              capture_output=True, text=True).stdout.strip()

    def shown_windows(self, title):
        """The visible windows whose names hold the title."""
        return [int(window) for window in subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", title], env=self.env,
            capture_output=True, text=True).stdout.split()]

    def find_window(self, title, timeout=20):
        return wait_until(lambda: self.shown_windows(title), f"a window named {title!r}",
                          timeout)[0]

    def pixel(self, window, x, y):
        """The colour a person sees at (x, y) of the window's client area, as (r, g, b)."""
        image = self.x.create_resource_object("window", window).get_image(
            x, y, 1, 1, X.ZPixmap, 0xFFFFFFFF)
        blue, green, red = image.data[0], image.data[1], image.data[2]
        return red, green, blue

    def colours(self, window, left, top, width, height):
        """The colours a person sees in a box of the window's client area, as a set of (r, g, b)."""
        data = self.x.create_resource_object("window", window).get_image(
            left, top, width, height, X.ZPixmap, 0xFFFFFFFF).data
        return {(data[i + 2], data[i + 1], data[i]) for i in range(0, len(data), 4)}

    def wait_for_pixel(self, window, x, y, colour, timeout=10):
        """Waits until (x, y) of the window shows the colour; returns the colour last seen."""
        deadline = time.monotonic() + timeout
        seen = self.pixel(window, x, y)
        while seen != colour and time.monotonic() < deadline:
            time.sleep(0.05)
            seen = self.pixel(window, x, y)
        return seen

    def close_from_frame(self, window):
        """What a window manager sends when the user clicks the frame's close button."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        target = self.x.create_resource_object("window", window)
        event = protocol.event.ClientMessage(window=target, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        target.send_event(event, event_mask=X.NoEventMask)
        self.x.flush()
