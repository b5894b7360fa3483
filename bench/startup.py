"""Start-up benchmark: time from launch to the first frame that shows the program's own painted
content, and peak memory, of resistor-code against two references:
- the floor, a minimal Qt Widgets window of the same size (one list, one button, one label);
- the same window, the program's window made of stock Qt widgets with no behaviour, which shows
  what Qt itself costs for this window's content.

Usage: startup.py RESISTOR_CODE FLOOR SAME_WINDOW [COUNTED_RUNS]
All run in turn on one private Xvfb with a session bus of their own: warm-up runs first, then the
counted runs interleaved, so that all meet the same machine.
"""
import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "system"))
from x_session import XSession  # noqa: E402
from Xlib import X  # noqa: E402

BODY = (255, 224, 192)  # the resistor's body, drawn by both programs at the same place
BODY_AT = (100, 120)
WARM_UP = 3


def wait_for_map(session, deadline):
    """The window that gets mapped on the root window next."""
    x = session.x
    while time.monotonic() < deadline:
        while x.pending_events():
            event = x.next_event()
            if event.type == X.MapNotify:
                return event.window.id
        select.select([x.fileno()], [], [], 0.005)
    raise TimeoutError("no window was mapped")


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def one_run(session, program):
    started = time.monotonic()
    process = subprocess.Popen([program], env=session.env)
    try:
        deadline = started + 30
        window = wait_for_map(session, deadline)
        while session.pixel(window, *BODY_AT) != BODY:
            if time.monotonic() > deadline:
                raise TimeoutError("the body never showed")
        first_frame_ms = (time.monotonic() - started) * 1000
        time.sleep(0.2)  # let start-up finish before reading the peak
        rss = peak_rss_kib(process.pid)
        session.close_from_frame(window)
        if process.wait(timeout=10) != 0:
            raise RuntimeError(f"{program} did not exit cleanly")
        return first_frame_ms, rss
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
    print(f"{name:15}{describe(frame_ratios, '×', 3):>30}{describe(rss_ratios, '×', 3):>30}")
    return frame_ratios, rss_ratios


def main():
    programs = {"resistor-code": sys.argv[1], "floor": sys.argv[2], "same window": sys.argv[3]}
    runs = int(sys.argv[4]) if len(sys.argv) > 4 else 15
    session = XSession()
    try:
        session.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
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

    print(f"{runs} counted runs each, after {WARM_UP} warm-up runs; median (min – max)")
    print(f"{'':15}{'first frame':>30}{'peak RSS':>30}")
    for name, rows in results.items():
        frames = [r[0] for r in rows]
        rss = [r[1] / 1024 for r in rows]
        print(f"{name:15}{describe(frames, 'ms'):>30}{describe(rss, 'MB'):>30}")
    ours = results["resistor-code"]
    print("ratio of resistor-code to")
    frame_ratios, rss_ratios = print_ratios("  floor", ours, results["floor"])
    print_ratios("  same window", ours, results["same window"])
    print("run by run, to the floor (first frame, peak RSS):",
          ", ".join(f"{a:.2f}/{b:.2f}" for a, b in zip(frame_ratios, rss_ratios)))


if __name__ == "__main__":
    main()
