"""The X clipboard of a test session, as another program on the desktop uses it.

set_clipboard makes this process the clipboard's owner, as a program does when the user copies
in it, and serves the text to whoever asks until another program takes the clipboard. Wine asks
the new owner what it holds as soon as the owner changes, and a paste takes what Wine was told;
so set_clipboard returns once the new owner has been asked, and a Ctrl+V sent after that pastes
the new text.
"""
import subprocess
import threading

from Xlib import X, Xatom, display, error, protocol

from wine_session import wait_until

# Wine asks for the new owner's targets at once; a busy machine may keep it a while.
ASKED_SECONDS = 20


class _Owner(threading.Thread):
    """Owns the X clipboard with one text until another program takes it."""

    def __init__(self, display_name, text):
        super().__init__(daemon=True)
        self.text = text
        self.asked = threading.Event()
        self.x = display.Display(display_name)
        self.atoms = {name: self.x.intern_atom(name)
                      for name in ("CLIPBOARD", "TARGETS", "UTF8_STRING", "TEXT")}
        self.window = self.x.screen().root.create_window(0, 0, 1, 1, 0, X.CopyFromParent)
        self.window.set_selection_owner(self.atoms["CLIPBOARD"], X.CurrentTime)
        if self.x.get_selection_owner(self.atoms["CLIPBOARD"]) != self.window:
            raise RuntimeError("could not take the X clipboard")
        self.start()

    def run(self):
        try:
            self._serve_until_replaced()
            self.x.close()
        except error.ConnectionClosedError:
            pass  # the session's X server has gone, and its clipboard with it

    def _serve_until_replaced(self):
        while True:
            event = self.x.next_event()
            if event.type == X.SelectionRequest:
                self._serve(event)
                self.asked.set()
            elif event.type == X.SelectionClear:
                return

    def _serve(self, request):
        requestor = self.x.create_resource_object("window", request.requestor)
        # A requestor that names no property is an old one, answered in the target's name.
        answer = request.property or request.target
        if request.target == self.atoms["TARGETS"]:
            offered = [self.atoms["TARGETS"], self.atoms["UTF8_STRING"], Xatom.STRING]
            requestor.change_property(answer, Xatom.ATOM, 32, offered)
        elif request.target in (self.atoms["UTF8_STRING"], self.atoms["TEXT"]):
            requestor.change_property(answer, self.atoms["UTF8_STRING"], 8,
                                      self.text.encode("utf-8"))
        elif request.target == Xatom.STRING:
            requestor.change_property(answer, Xatom.STRING, 8,
                                      self.text.encode("latin-1", errors="replace"))
        else:
            answer = X.NONE
        notice = protocol.event.SelectionNotify(
            time=request.time, requestor=request.requestor, selection=request.selection,
            target=request.target, property=answer)
        requestor.send_event(notice)
        self.x.flush()


def set_clipboard(env, text):
    """Puts text on the clipboard of env's display, and returns once the new owner was asked
    for it (Wine asks as soon as the owner changes)."""
    owner = _Owner(env["DISPLAY"], text)
    wait_until(owner.asked.is_set, f"Wine to ask the clipboard for {text!r}", ASKED_SECONDS)


def clipboard_text(env):
    """What the clipboard holds now, as xclip reads it."""
    return subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=env,
                          capture_output=True, text=True, timeout=10).stdout


def wait_for_clipboard(env, expected, timeout=10):
    """Waits until the clipboard holds the text; returns what it held last."""
    held = []

    def holds_expected():
        held[:] = [clipboard_text(env)]
        return held[0] == expected

    try:
        wait_until(holds_expected, f"the clipboard to hold {expected!r}", timeout)
    except TimeoutError:
        pass
    return held[0]
