// What Form1's handlers do to the window, whichever toolkit shows it: lay it out for a band count,
// fill a list, read or select its position, write a label's text, paint a band, tell screen
// readers a result, unload the window.
// Controls go by their names.
#pragma once

#include "types.h"

#include <string>
#include <string_view>

namespace window {

class FormControls {
public:
    // Shows the window as Form1Layout(bandCount) describes it: controls that it adds appear,
    // lists empty and bands unpainted, controls that it lacks go, the rest keep their state and
    // take their places, captions and sizes. Raises no handler.
    virtual void ShowLayout(int bandCount) = 0;
    // Appends an entry at the end of a list; it selects nothing.
    virtual void AddItem(std::string_view list, std::string_view text) = 0;
    // Removes every entry of a list; it selects nothing and raises no handler.
    virtual void ClearList(std::string_view list) = 0;
    virtual colorcode::ListPosition ListIndex(std::string_view list) const = 0;
    // Selects as a user's choice does: the field shows the entry, and the list's Click handler
    // runs before this returns.
    virtual void SetListIndex(std::string_view list, colorcode::ListPosition position) = 0;
    // UTF-8, shown as given, blanks included.
    virtual void SetCaption(std::string_view label, std::string_view text) = 0;
    virtual void SetBackColor(std::string_view label, colorcode::ColorValue color) = 0;
    // Screen readers hear these words once, as a notification; the keyboard stays where it is.
    virtual void Announce(std::string_view words) = 0;
    // Closes the window; with it the program ends.
    virtual void Unload() = 0;
    // The user's own, so that a value reads as the rest of their desktop writes numbers.
    virtual std::string DecimalSeparator() const = 0;

protected:
    ~FormControls() = default;
};

} // namespace window
