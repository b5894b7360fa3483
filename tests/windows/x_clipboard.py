"""The X clipboard of a test session, through xclip, as another program on the desktop uses it."""
import subprocess
import time

# Wine learns of a new clipboard owner from an X event, a moment after xclip takes the selection.
OWNER_CHANGE_SECONDS = 0.3


def set_clipboard(env, text):
    """Puts text on the clipboard; xclip stays in the background to serve it until replaced."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text, text=True, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True, timeout=10)
    time.sleep(OWNER_CHANGE_SECONDS)


def wait_for_clipboard(env, expected, timeout=10):
    """Waits until the clipboard holds the text; returns what it held last."""
    deadline = time.monotonic() + timeout
    held = None
    while held != expected and time.monotonic() < deadline:
        held = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env,
                              capture_output=True, text=True, timeout=10).stdout
        if held != expected:
            time.sleep(0.1)
    return held
