// One control of the window as it stands: its description, and what the handlers have changed
// since (a label's text, a band's colour). Lists and buttons are windows of their own.
#pragma once

#include "form_description.h"

#include <windows.h>

#include <string>

namespace window::win32 {

struct FormItem {
    const ControlDescription *description;
    HWND control = nullptr; // lists and buttons; graphic items are painted by the window
    std::wstring text;
    colorcode::ColorValue color = 0;
};

} // namespace window::win32
