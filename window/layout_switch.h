// What a switch from one band count's layout to another's does to each control, worked out once
// for every front end: which controls appear, which go, which stay and take their new places, and
// which of those take a described caption anew ("Multiplic.", "No.  de ceros").
#pragma once

#include "form_layouts.h"

#include <vector>

namespace window {

struct ControlSwitch {
    enum class Change { Appears, Goes, Stays };
    Change change;
    // As the layout switched to describes it; one that goes, as it was described.
    const ControlDescription *control;
    // A staying control whose described text differs: it shows the new one. Texts the handlers
    // wrote (a result, a band's colour) stay.
    bool takesCaption = false;
};

// The controls that go first, then every control of the layout switched to, front to back.
std::vector<ControlSwitch> LayoutSwitch(const FormLayout &from, const FormLayout &to);

} // namespace window
