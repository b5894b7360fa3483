// Copying the shown result and pasting a value, by keyboard and from the result panel's menu.
// Ctrl+C anywhere copies what the panel shows ("4700 Ω ± 5 %"); Ctrl+V, outside the lists' text
// fields (which keep their own), sets the lists to the pasted value's colours and presses OK.
#pragma once

#include <windows.h>

namespace window::win32 {

class NativeForm;
class ResultTooltip;

class ValueCommands {
public:
    ValueCommands(NativeForm &form, ResultTooltip &tooltip) : form_(form), tooltip_(tooltip) {}

    // A key on its way to the control with the keyboard: true when it was a command, now done.
    bool TakeKey(const MSG &message);
    // The menu, "Copiar" and "Pegar valor", over the panel or from the keyboard (Shift+F10, the
    // menu key): true when it was the panel's to show.
    bool OnContextMenu(LPARAM where);

private:
    bool InListField(HWND window) const;
    void Copy();
    void Paste();

    NativeForm &form_;
    ResultTooltip &tooltip_;
};

} // namespace window::win32
