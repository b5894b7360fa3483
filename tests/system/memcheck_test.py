"""Runs the real resistor-code under valgrind's memcheck in a real X window through a scripted
session (choices with keys, typing, OK, closing from the frame): no memory errors and no block
definitely lost. The suppressions (valgrind.supp) are for a known false report inside libxcb and
for Qt's D-Bus thread, which Qt's shutdown leaves undeleted when it has not finished in time.

Usage: memcheck_test.py PATH_TO_RESISTOR_CODE
"""
import os
import subprocess
import sys
import tempfile
import unittest

from x_session import XSession, wait_until

PROGRAM = None
HERE = os.path.dirname(os.path.abspath(__file__))
# The result panel's value, left of the ohm sign, in the window's client area.
RESULT_VALUE = (24, 184, 320, 41)
WHITE = (255, 255, 255)


class MemcheckTest(unittest.TestCase):
    def test_a_whole_session_has_no_memory_errors_and_loses_nothing(self):
        session = XSession()
        self.addCleanup(session.close)
        log = tempfile.NamedTemporaryFile(prefix="memcheck-", suffix=".log", delete=False)
        self.addCleanup(os.unlink, log.name)
        program = subprocess.Popen(
            ["valgrind", "--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite",
             "--errors-for-leak-kinds=definite", "--error-exitcode=99", "--num-callers=40",
             f"--suppressions={os.path.join(HERE, 'valgrind.supp')}", f"--log-file={log.name}",
             PROGRAM], env=session.env)
        self.addCleanup(lambda: program.poll() is None and program.kill())

        window = session.find_window("CALCULO DE LA RESISTENCIA", timeout=120)
        session.xdotool("windowfocus", "--sync", window)
        session.xdotool("key", "--delay", "60",
                        "Tab", "Down", "Down", "Down",          # CB2
                        "Tab", "a", "z", "BackSpace",           # CB3: typing, no selection
                        "Tab", "Tab", "Down", "Down",            # CB1
                        "Tab", "Down",                          # CB4
                        "Tab", "space",                         # OK with CB3 unselected
                        "shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "Down",
                        "Tab", "Tab", "Tab", "Tab", "space")    # OK again
        # The second OK reads 23 ohms at 5 %: the result panel, white until then, shows text once
        # the program has handled every key.
        wait_until(lambda: session.colours(window, *RESULT_VALUE) != {WHITE},
                   "the reading in the result panel", 120)
        session.close_from_frame(window)
        status = program.wait(timeout=120)
        with open(log.name, encoding="utf-8", errors="replace") as f:
            report = f.read()
        self.assertEqual(status, 0, report[-6000:])
        self.assertIn("ERROR SUMMARY: 0 errors", report)


if __name__ == "__main__":
    PROGRAM = sys.argv.pop(1)
    unittest.main(verbosity=2)
