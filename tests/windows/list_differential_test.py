"""The drop-down list against the platform's own combo box, under Wine on Xvfb.

tests/list_answers/platform_answers.json holds, for input sequences a person may take, what the
platform's combo box shows after each step: the selected position, the field's text, its
selection (while the field has the keyboard), whether the field has the keyboard, whether the
list is open, and how many times Click (an entry chosen) and Change (the field edited) were
raised since the start. This test checks that the file stays true: the platform's combo box
(combo_probe.exe, a CBS_DROPDOWN box with the ten digit entries) answers every step exactly so;
and that the real window (form_probe.exe, whose list CB1 holds the same entries) answers so too.
The Linux list is replayed against the same file by tests/list_answers/list_replay_test.cpp.

Each program starts afresh for each sequence, with the keyboard on its button, and logs what its
list shows (combo_log.h). After each step the driver presses the marker key and reads the line
the program writes once it has handled the marker, so every step is read when it is done.

Usage: list_differential_test.py BUILD_DIRECTORY [--record]
With --record it measures the platform's combo box and writes the file anew: the sequences are
the file's (add a sequence with its name and steps, then record), and each row keeps its note.
"""
import json
import os
import subprocess
import sys
import tempfile
import unittest

from wine_session import WineSession, wait_until
from x_clipboard import set_clipboard

BUILD = None
RECORD = False
ANSWERS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "list_answers",
                       "platform_answers.json")
PROBE_TITLE = "combo probe"
FORM_TITLE = "CALCULO DE LA RESISTENCIA DE UN CONDUCTOR"
# Pressed after each step; the probes take it out before anything sees it (combo_log.h).
MARKER_KEY = "Pause"
# How long one step may take to be handled, on a machine busy with other work.
STEP_SECONDS = 30

# What a row records of the list.
SHOWN = ("position", "text", "selection", "focus", "open", "clicks", "changes")
EVENTS = ("clicks", "changes")

# Click and Change raised before the first step, which the rows count from. The platform's combo
# box tells nobody of the entry chosen in code; the window's Form_Initialize chooses CB1's first
# entry, and a choice made in code runs the list's Click.
PROBE_START_EVENTS = {"clicks": 0, "changes": 0}
FORM_START_EVENTS = {"clicks": 1, "changes": 0}

# Where the real window is known to answer otherwise than the platform, from the named step of a
# sequence on: a fault of the window, not yet mended. Such a step must still differ, so that a
# mended one is noticed and its line goes.
KNOWN_WINDOW_FAULTS = {}


class LoggedList:
    """One program under Wine with its log of what the list shows."""

    def __init__(self, session, exe, title):
        self.session = session
        handle, self.log = tempfile.mkstemp(prefix="list-", suffix=".log")
        os.close(handle)
        windows_log = session.wine("winepath", "--windows", self.log).strip()
        # The build's own launcher puts the compiler's DLLs on Wine's path.
        self.process = subprocess.Popen([os.path.join(BUILD, "wine-run"), exe, windows_log],
                                        env=session.env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.markers = 0
        self.window = session.find_window(title, timeout=60)
        session.xdotool("windowfocus", "--sync", self.window)
        self.start = self.settled()

    def line_with_marker(self, count):
        with open(self.log, encoding="ascii") as log:
            for line in log:
                if line.strip():
                    state = json.loads(line)
                    if state["markers"] == count:
                        return state
        return None

    def settled(self):
        """What the list shows once everything sent so far has been handled."""
        self.session.xdotool("key", MARKER_KEY)
        self.markers += 1
        return wait_until(lambda: self.line_with_marker(self.markers),
                          f"the program to handle marker {self.markers}", STEP_SECONDS)

    def do(self, step, now):
        """Takes one step on the list, which showed now; returns what it shows then."""
        if step.startswith("type "):
            self.session.xdotool("type", "--delay", "40", step[len("type "):])
        elif step.startswith("paste "):
            set_clipboard(self.session.env, step[len("paste "):])
            self.session.xdotool("key", "ctrl+v")
        elif step in ("wheel down", "wheel up"):
            left, top, right, bottom = now["field"]
            self.session.xdotool("mousemove", "--sync", (left + right) // 2, (top + bottom) // 2,
                                 "click", "5" if step == "wheel down" else "4")
        elif step == "click arrow":
            left, top, right, bottom = now["arrow"]
            self.click((left + right) // 2, (top + bottom) // 2)
        elif step == "click field":
            # Right of any text in the field, so the cursor goes to the end on either.
            left, top, right, bottom = now["field"]
            self.click(right - 4, (top + bottom) // 2)
        elif step.startswith("click row "):
            left, top, right = now["list"]
            row = int(step.split()[-1])
            self.click((left + right) // 2, top + row * now["row_height"] + now["row_height"] // 2)
        else:
            self.session.xdotool("key", "--delay", "40", step)
        return self.settled()

    def click(self, x, y):
        self.session.xdotool("mousemove", "--sync", x, y, "click", "1")

    def shown(self, state):
        """What a row records: Click and Change counted from the start, and the field's
        selection only while it is seen, when the field has the keyboard."""
        row = {field: state[field] for field in SHOWN}
        for count in EVENTS:
            row[count] -= self.start[count]
        if not row["focus"]:
            row["selection"] = None
        return row

    def close(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        os.remove(self.log)


def answers_to(session, exe, title, steps):
    """What the program's list shows at its start and after each step, and the Click and Change
    it had raised at its start."""
    program = LoggedList(session, exe, title)
    try:
        now, rows = program.start, []
        for step in steps:
            now = program.do(step, now)
            rows.append(program.shown(now))
        start_events = {count: program.start[count] for count in EVENTS}
        return program.shown(program.start), rows, start_events
    finally:
        program.close()


def load_answers():
    with open(ANSWERS, encoding="utf-8") as file:
        return json.load(file)


def differences(expected, found):
    return [f"{field}: the file says {expected[field]!r}, it shows {found[field]!r}"
            for field in SHOWN if expected[field] != found[field]]


class TheRecordedAnswersHold(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.session = WineSession()
        cls.answers = load_answers()

    @classmethod
    def tearDownClass(cls):
        cls.session.close()

    def check_every_sequence(self, exe, title, known_faults, start_events):
        for sequence in self.answers["sequences"]:
            with self.subTest(sequence["name"]):
                steps = [row["do"] for row in sequence["steps"]]
                start, rows, events = answers_to(self.session, exe, title, steps)
                report = [f"at the start: {difference}"
                          for difference in differences(self.answers["start"], start)]
                if events != start_events:
                    report.append(f"raised {events} before the first step, not {start_events}")
                known_step = known_faults.get(sequence["name"])
                past_known, known_report = False, []
                for row, found in zip(sequence["steps"], rows):
                    past_known = past_known or row["do"] == known_step
                    (known_report if past_known else report).extend(
                        f"after {row['do']!r}: {difference}"
                        for difference in differences(row, found))
                self.assertFalse(report, "\n".join(report))
                if known_step:
                    self.assertTrue(known_report, "a known fault is mended: its line goes")

    def test_the_platform_answers_as_recorded(self):
        self.check_every_sequence(os.path.join(BUILD, "tests", "windows", "combo_probe.exe"),
                                  PROBE_TITLE, {}, PROBE_START_EVENTS)

    def test_the_window_answers_as_the_platform(self):
        self.check_every_sequence(os.path.join(BUILD, "tests", "windows", "form_probe.exe"),
                                  FORM_TITLE, KNOWN_WINDOW_FAULTS, FORM_START_EVENTS)


def record():
    """Measures the platform's answers to the file's sequences and writes the file anew."""
    answers = load_answers()
    session = WineSession()
    try:
        probe = os.path.join(BUILD, "tests", "windows", "combo_probe.exe")
        for sequence in answers["sequences"]:
            steps = [row["do"] for row in sequence["steps"]]
            answers["start"], rows, _ = answers_to(session, probe, PROBE_TITLE, steps)
            kept = [{key: old[key] for key in old if key not in SHOWN and key != "do"}
                    for old in sequence["steps"]]
            sequence["steps"] = [dict({"do": step}, **row, **note)
                                 for step, row, note in zip(steps, rows, kept)]
            print(sequence["name"], file=sys.stderr)
    finally:
        session.close()
    with open(ANSWERS, "w", encoding="utf-8") as file:
        file.write(written(answers))


def written(answers):
    """The file as people read it: one sequence after another, one row to a line."""
    def one_line(value):
        return json.dumps(value, ensure_ascii=False)

    sequences = []
    for sequence in answers["sequences"]:
        rows = ",\n".join(f"        {one_line(row)}" for row in sequence["steps"])
        sequences.append(f"    {{\"name\": {one_line(sequence['name'])}, \"steps\": [\n"
                         f"{rows}\n    ]}}")
    head = {key: value for key, value in answers.items() if key != "sequences"}
    lines = [f"  {one_line(key)}: {one_line(value)}" for key, value in head.items()]
    lines.append("  \"sequences\": [\n" + ",\n".join(sequences) + "\n  ]")
    return "{\n" + ",\n".join(lines) + "\n}\n"


if __name__ == "__main__":
    BUILD = os.path.abspath(sys.argv.pop(1))
    if "--record" in sys.argv:
        record()
    else:
        unittest.main(verbosity=2)
