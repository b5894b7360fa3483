// The window's menu and its shortcuts, as the window's description gives them: Copiar copies what
// the panel shows ("4700 Ω ± 5 %"), Pegar valor hands the clipboard's text to Form1's handler and
// shows its refusal, the band counts lay the window out. The shortcuts work outside the lists'
// text fields, which keep their own.
#pragma once

#include "form_description.h"

#include <windows.h>

namespace window::win32 {

class NativeForm;
class ResultTooltip;

class ValueCommands {
public:
    ValueCommands(NativeForm &form, ResultTooltip &tooltip) : form_(form), tooltip_(tooltip) {}

    // A key on its way to the control with the keyboard: true when it was a command, now done.
    bool TakeKey(const MSG &message);
    // The menu over the window's background, drawing or panel or from the keyboard (Shift+F10,
    // the menu key): true when it was the window's to show. The source is the window the menu
    // was asked of.
    bool OnContextMenu(HWND source, LPARAM where);

private:
    bool InListField(HWND window) const;
    HMENU Menu() const;
    void Run(const MenuEntry &entry);
    void Copy();
    void Paste();

    NativeForm &form_;
    ResultTooltip &tooltip_;
};

} // namespace window::win32
