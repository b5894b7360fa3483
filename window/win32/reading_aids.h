// Help for reading a resistor beyond the described window, moving none of its pixels: colour
// swatches in the open lists, the result panel's tooltip, copy and paste of a value, and what
// screen readers hear. The window procedure calls each aid by name for the messages it needs; the
// reading itself is what Form1's handlers keep.
#pragma once

#include <windows.h>

#include <memory>
#include <string_view>

namespace window::win32 {

class NativeForm;

class ReadingAids {
public:
    // Made once the window's controls exist.
    explicit ReadingAids(NativeForm &form);
    ~ReadingAids();

    // WM_DRAWITEM for a list's entry: true when it drew the entry with its colour's swatch.
    bool DrawEntry(const DRAWITEMSTRUCT &entry);
    // The window's mouse messages, which the panel's tooltip watches to know when to show.
    void RelayMouse(UINT message, WPARAM wParam, LPARAM lParam);
    // WM_NOTIFY: true when it was the panel tooltip's asking for its text.
    bool OnNotify(NMHDR &notification);
    // WM_CONTEXTMENU: true when the menu was the window's to show.
    bool OnContextMenu(HWND source, LPARAM where);
    // WM_TIMER: true when the timer was the refusal's.
    bool OnTimer(UINT_PTR timer);
    // The window was left: a refusal shown beneath it goes.
    void WindowLeft();
    // The layout moved (a new DPI).
    void DpiChanged();
    // The window took another band count's layout: lists and bands came, went or moved.
    void LayoutChanged();
    // A band took a colour: its name follows.
    void BandPainted(std::string_view band);
    // Screen readers hear these words once, as a notification raised on OK.
    void Announce(std::string_view words);
    // Keys the window takes before the control with the keyboard does (Ctrl+C, Ctrl+V outside a
    // list's field): true when it took the key.
    bool TakeKey(const MSG &message);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace window::win32
