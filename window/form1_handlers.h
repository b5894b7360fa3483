// Form1's behaviour, written once for every front end: start-up fills and selects the lists, a
// choice paints its band, an edit previews the value, OK writes the result, SALIR unloads.
#pragma once

#include "form_controls.h"

#include <string_view>

namespace window {

class Form1Handlers {
public:
    explicit Form1Handlers(FormControls &form) : form_(form) {}

    void Form_Initialize();

    void CB1_Click();
    void CB2_Click();
    void CB3_Click();
    void CB4_Click();
    void CB1_Change();
    void CB2_Change();
    void CB3_Change();
    void OK_Click();
    void Esc_Click();

    // For front ends that learn of an event by the control that raised it: runs that control's
    // handler, and nothing for a control that has none (CB4's Change, a label).
    void Click(std::string_view control);
    void Change(std::string_view control);

private:
    FormControls &form_;
};

} // namespace window
