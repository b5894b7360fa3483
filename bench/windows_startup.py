"""Start-up benchmark of the Windows build under Wine: time from launch to the first frame that
shows the resistor's body on screen, peak memory and the Windows modules mapped, of
resistor-code.exe against two references:
- the plain window, a Win32 window of the same client size with one combo box, one button and
  the body filled at the same place (bench/windows/plain_window.c), the platform's floor;
- the same plain window under the program's manifest, which adds what the current common
  controls (comctl32 version 6) and per-monitor DPI awareness cost;
- that window with the program's four lists and two buttons at their places: what the platform's
  controls of the program's window cost, without the program's own work.

Usage: windows_startup.py RESISTOR_CODE_EXE PLAIN_WINDOW_EXE PLAIN_WINDOW_MANIFEST_EXE
                          PROGRAMS_CONTROLS_EXE [RUNS]
All run in turn in one fresh Wine prefix on one private Xvfb: warm-up runs first, then the
counted runs interleaved, so that all meet the same machine and the same warm Wine server.
"""
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "windows"))
from wine_session import WineSession, wait_until  # noqa: E402
from Xlib import X  # noqa: E402

BODY = (255, 224, 192)  # the resistor's body, drawn by both programs at the same place
BODY_AT = (100, 120)
CLIENT_SIZE = (610, 269)
# Client boxes (left, top, right, bottom) of the controls both programs have at the same places:
# the first list's text field, where its entry starts, and the button's face, where its caption
# is centred.
LIST_TEXT = (19, 35, 56, 50)
BUTTON_FACE = (350, 94, 459, 155)
# A pixel is a control's ink when a channel differs this much from the colour most pixels show.
INK_DIFFERENCE = 80
WARM_UP = 3


def wait_for_client_window(session, deadline):
    """The next window mapped on the root window with the client area's size: Wine's X window
    of a top-level window holds its client area."""
    x = session.x
    while time.monotonic() < deadline:
        while x.pending_events():
            event = x.next_event()
            if event.type == X.MapNotify:
                geometry = event.window.get_geometry()
                if (geometry.width, geometry.height) == CLIENT_SIZE:
                    return event.window.id
        select.select([x.fileno()], [], [], 0.005)
    raise TimeoutError("no window of the client area's size was mapped")


def shows_ink(session, window, box):
    """Whether the box shows anything on its fill: a control has drawn its text there."""
    left, top, right, bottom = box
    data = session.x.create_resource_object("window", window).get_image(
        left, top, right - left, bottom - top, X.ZPixmap, 0xFFFFFFFF).data
    pixels = [tuple(data[i:i + 3]) for i in range(0, len(data), 4)]
    fill = statistics.mode(pixels)
    return any(max(abs(a - b) for a, b in zip(pixel, fill)) > INK_DIFFERENCE for pixel in pixels)


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def windows_modules(pid):
    """The Windows modules (DLLs and drivers) the process has mapped, the exe aside."""
    with open(f"/proc/{pid}/maps") as maps:
        paths = {line.split(maxsplit=5)[5].strip() for line in maps if len(line.split()) == 6}
    return {os.path.basename(p).lower() for p in paths
            if p.lower().endswith((".dll", ".drv"))}


def one_run(session, program):
    started = time.monotonic()
    process = subprocess.Popen(["wine", program], env=session.env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        deadline = started + 60
        window = wait_for_client_window(session, deadline)
        while session.pixel(window, *BODY_AT) != BODY:
            if time.monotonic() > deadline:
                raise TimeoutError(f"{program}: the body never showed")
        first_frame_ms = (time.monotonic() - started) * 1000
        # Start-up is over once the controls have drawn themselves too; then the peak and the
        # modules are read.
        for control, box in (("list", LIST_TEXT), ("button", BUTTON_FACE)):
            wait_until(lambda: shows_ink(session, window, box), f"{program}: the {control} drawn",
                       60)
        rss = peak_rss_kib(process.pid)
        modules = windows_modules(process.pid)
        session.close_from_frame(window)
        if process.wait(timeout=20) != 0:
            raise RuntimeError(f"{program} did not exit cleanly")
        return first_frame_ms, rss, modules
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def describe(values, unit, digits=1):
    return (f"{statistics.median(values):8.{digits}f} {unit}  "
            f"({min(values):.{digits}f} – {max(values):.{digits}f})")


def print_ratios(name, ours, reference):
    frame_ratios = [o[0] / r[0] for o, r in zip(ours, reference)]
    rss_ratios = [o[1] / r[1] for o, r in zip(ours, reference)]
    print(f"{name:26}{describe(frame_ratios, '×', 3):>30}{describe(rss_ratios, '×', 3):>30}")
    print(f"{'':26}run by run (first frame):", ", ".join(f"{r:.2f}" for r in frame_ratios))
    extra = sorted(ours[-1][2] - reference[-1][2])
    print(f"{'':26}DLLs beyond its:", ", ".join(extra) or "none")


def main():
    programs = {"resistor-code": sys.argv[1], "plain window": sys.argv[2],
                "plain window, manifest": sys.argv[3],
                "its controls, manifest": sys.argv[4]}
    runs = int(sys.argv[5]) if len(sys.argv) > 5 else 15
    session = WineSession()
    try:
        session.x.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
        session.x.sync()
        for _ in range(WARM_UP):
            for program in programs.values():
                one_run(session, program)
        results = {name: [] for name in programs}
        for _ in range(runs):
            for name, program in programs.items():
                results[name].append(one_run(session, program))
    finally:
        session.close()

    print(f"Under Wine, {runs} counted runs each, after {WARM_UP} warm-up runs; "
          "median (min – max)")
    print(f"{'':26}{'first frame':>30}{'peak RSS':>30}{'DLLs':>8}")
    for name, rows in results.items():
        frames = [r[0] for r in rows]
        rss = [r[1] / 1024 for r in rows]
        modules = len(rows[-1][2])
        print(f"{name:26}{describe(frames, 'ms'):>30}{describe(rss, 'MB'):>30}{modules:>8}")
    ours = results["resistor-code"]
    print("ratio of resistor-code to")
    print_ratios("  plain window", ours, results["plain window"])
    print_ratios("  plain window, manifest", ours, results["plain window, manifest"])
    print_ratios("  its controls, manifest", ours, results["its controls, manifest"])


if __name__ == "__main__":
    main()
