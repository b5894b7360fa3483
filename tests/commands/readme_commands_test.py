"""Runs every command the README gives, from the project's root as a person types it there: the
README's first command opens the window and ends with the program's status, and the longer ones
run in a short form (one counted benchmark run, a few seconds of fuzzing, one short soak seed, one
loaded run of the quick suite), enough to prove that the command works, not to judge its figures.

The README's commands are the lines of its ```sh blocks. Each must have a row below and each row
must still be in the README, so that a command the README gains or changes cannot go untested.

Usage: readme_commands_test.py   (scripts/test runs it after its builds and tests)
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tests", "system"))
from x_session import XSession, wait_until  # noqa: E402

TITLE = "CALCULO DE LA RESISTENCIA"
# Each command installs, configures and builds what it needs first; a build from scratch on two
# busy cores takes minutes.
COMMAND_TIMEOUT = 1800


def readme_commands():
    """The lines of the README's ```sh blocks, without their comments."""
    with open(os.path.join(ROOT, "README.md"), encoding="utf-8") as readme:
        text = readme.read()
    commands = []
    for block in re.findall(r"^```sh\n(.*?)^```", text, re.M | re.S):
        for line in block.splitlines():
            command = re.sub(r"(^|\s)#.*$", "", line).strip()
            if command:
                commands.append(command)
    return commands


def run(command, env=None, timeout=COMMAND_TIMEOUT):
    """Runs a command line as bash would from the project's root; its status and its output."""
    done = subprocess.run(["bash", "-c", command], cwd=ROOT, env=env or os.environ.copy(),
                          stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True, errors="replace",
                          timeout=timeout)
    return done.returncode, done.stdout


class ReadmeCommands(unittest.TestCase):
    def assertRuns(self, command, *expected, env=None):
        status, output = run(command, env)
        self.assertEqual(status, 0, f"{command} failed:\n{output[-4000:]}")
        for pattern in expected:
            self.assertRegex(output, pattern, f"{command} printed:\n{output[-4000:]}")
        return output

    def test_run_opens_the_window_and_ends_with_its_status(self):
        session = XSession()
        self.addCleanup(session.close)
        program = subprocess.Popen(["bash", "-c", "scripts/run"], cwd=ROOT, env=session.env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, errors="replace")
        self.addCleanup(program.kill)

        def window_shown():
            if program.poll() is not None:
                raise AssertionError(f"scripts/run ended with {program.returncode} before a "
                                     f"window appeared:\n{program.stdout.read()[-4000:]}")
            return session.shown_windows(TITLE)

        # The build comes first, so the window may be minutes away.
        window = wait_until(window_shown, f"a window named {TITLE!r}", COMMAND_TIMEOUT)[0]
        session.close_from_frame(window)
        output, _ = program.communicate(timeout=60)
        self.assertEqual(program.returncode, 0, output[-4000:])

    def test_run_without_a_desktop_says_so_in_one_line(self):
        env = {key: value for key, value in os.environ.items()
               if key not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        status, output = run("scripts/run", env)
        self.assertNotEqual(status, 0)
        last_line = output.rstrip("\n").splitlines()[-1]
        self.assertIn("no desktop", last_line)
        self.assertNotIn("plugin", output)

    def test_quick_suite(self):
        self.assertRuns("scripts/test --quick", r"100% tests passed")

    def test_one_test_by_name(self):
        self.assertRuns("ctest --test-dir build/test -R value_text_corpus_replay",
                        r"100% tests passed, 0 tests failed out of 1\b")

    def test_windows_suite(self):
        # scripts/test has run it just before this test and hands over its status.
        status = os.environ.get("RESISTOR_CODE_WINDOWS_STATUS")
        if status is None:
            self.assertRuns("scripts/test-windows")
        else:
            self.assertEqual(status, "0", "scripts/test-windows failed in this scripts/test")

    def test_windows_packages(self):
        output = self.assertRuns("scripts/package-windows")
        for made in output.split():
            if made.startswith("build/windows/resistor-code-"):
                self.assertTrue(os.path.isfile(os.path.join(ROOT, made)), made)
        self.assertRegex(output, r"build/windows/resistor-code-[\d.]+-win64\.zip")
        self.assertRegex(output, r"build/windows/resistor-code-[\d.]+-setup\.exe")

    def test_one_soak_seed(self):
        self.assertRuns("RESISTOR_SOAK_ACTIONS=300 RESISTOR_SEED=1 "
                        "build/test/window/qt/tests/random_session_test",
                        r"Totals: \d+ passed, 0 failed")

    def test_fuzzing(self):
        self.assertRuns("scripts/fuzz 5", r"Done \d+ runs")

    def test_linux_start_up_benchmark(self):
        self.assertRuns("bench/run 1", r"resistor-code\s+[\d.]+ ms", r"ratio")

    def test_windows_start_up_benchmark(self):
        self.assertRuns("bench/run-windows 1", r"resistor-code\s+[\d.]+ ms", r"ratio")

    def test_suite_under_load(self):
        self.assertRuns("bench/run-loaded 1 --quick", r"run 1 +\d+ s .* green")

    def test_debian_package(self):
        self.assertRuns("cpack -G DEB --config build/test/CPackConfig.cmake -B build/package")
        # What apt would install, without installing it on the machine that runs the tests.
        self.assertRuns("apt-get install --simulate ./build/package/resistor-code_1.0.0_amd64.deb",
                        r"Inst resistor-code ")

    def test_install_into_home(self):
        home = tempfile.TemporaryDirectory()
        self.addCleanup(home.cleanup)
        self.assertRuns("cmake --install build/test --prefix ~/.local",
                        env=dict(os.environ, HOME=home.name))
        program = os.path.join(home.name, ".local", "bin", "resistor-code")
        self.assertTrue(os.access(program, os.X_OK), program)

    def test_screenshots(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.assertRuns(f"docs/screenshots.py {folder.name}")
        for picture in ("open-list.png", "tooltip.png", "dark-theme.png"):
            with open(os.path.join(folder.name, picture), "rb") as png:
                self.assertEqual(png.read(8), b"\x89PNG\r\n\x1a\n", picture)


# Each README command and the test that runs it, as written or in its short form.
ROWS = {
    "scripts/run": ReadmeCommands.test_run_opens_the_window_and_ends_with_its_status,
    # The run that this test is a part of; CI runs it on a fresh clone.
    "scripts/test": None,
    "scripts/test --quick": ReadmeCommands.test_quick_suite,
    "ctest --test-dir build/test -R NAME": ReadmeCommands.test_one_test_by_name,
    "scripts/test-windows": ReadmeCommands.test_windows_suite,
    "scripts/package-windows": ReadmeCommands.test_windows_packages,
    "RESISTOR_SOAK_ACTIONS=20000 build/test/window/qt/tests/random_session_test":
        ReadmeCommands.test_one_soak_seed,
    "scripts/fuzz 600": ReadmeCommands.test_fuzzing,
    "bench/run": ReadmeCommands.test_linux_start_up_benchmark,
    "bench/run-windows": ReadmeCommands.test_windows_start_up_benchmark,
    "bench/run-loaded": ReadmeCommands.test_suite_under_load,
    "cpack -G DEB --config build/test/CPackConfig.cmake -B build/package":
        ReadmeCommands.test_debian_package,
    "sudo apt install ./build/package/resistor-code_1.0.0_amd64.deb":
        ReadmeCommands.test_debian_package,
    "cmake --install build/test --prefix ~/.local": ReadmeCommands.test_install_into_home,
    "docs/screenshots.py": ReadmeCommands.test_screenshots,
}


class EveryCommandHasATest(unittest.TestCase):
    def test_every_readme_command_has_a_row(self):
        untested = [command for command in readme_commands() if command not in ROWS]
        self.assertEqual(untested, [], "README commands that no test here runs")

    def test_every_row_is_still_in_the_readme(self):
        gone = sorted(set(ROWS) - set(readme_commands()))
        self.assertEqual(gone, [], "rows for commands the README no longer gives")


if __name__ == "__main__":
    unittest.main(verbosity=2)
