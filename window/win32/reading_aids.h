// Help for reading a resistor beyond the described window, moving none of its pixels: colour
// swatches in the open lists, the result panel's tooltip, copy and paste of a value, and what
// screen readers hear. The window procedure hands it messages; it keeps no state of the reading.
#pragma once

#include <windows.h>

#include <memory>

namespace window::win32 {

class NativeForm;

class ReadingAids {
public:
    // Made once the window's controls exist.
    explicit ReadingAids(NativeForm &form);
    ~ReadingAids();

    // Asked first by the window procedure: true when it handled the message and set the result.
    bool Before(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result);
    // Told after the window procedure handled a message (after OK's click has written the panel).
    void After(UINT message, WPARAM wParam, LPARAM lParam);
    // After the window took another band count's layout: lists and bands came, went or moved.
    void LayoutChanged();
    // Keys the window takes before the control with the keyboard does (Ctrl+C, Ctrl+V outside a
    // list's field): true when it took the key.
    bool TakeKey(const MSG &message);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace window::win32
