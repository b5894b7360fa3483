// Copying the shown result, pasting a value and choosing the band count, by keyboard and from the
// window's menu. Ctrl+C anywhere copies what the panel shows ("4700 Ω ± 5 %"); Ctrl+V, outside the
// lists' text fields (which keep their own), sets the lists to the pasted value's colours and
// presses OK, first laying the window out for five bands when the value has three digits.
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
    // The menu, "Copiar", "Pegar valor" and "4 bandas" to "6 bandas", over the window's
    // background, drawing or panel or from the keyboard (Shift+F10, the menu key): true when it
    // was the window's to show. The source is the window the menu was asked of.
    bool OnContextMenu(HWND source, LPARAM where);

private:
    bool InListField(HWND window) const;
    void Copy();
    void Paste();

    NativeForm &form_;
    ResultTooltip &tooltip_;
};

} // namespace window::win32
