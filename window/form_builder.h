// Turns the description of a window into Qt widgets: the frame, the controls and their order.
// Builds only; it wires no behaviour and keeps no pointers to what it made.
#pragma once

#include "form_description.h"

#include <QWidget>

namespace window {

void BuildWindow(QWidget &form, const WindowDescription &window,
                 std::span<const ControlDescription> controls,
                 std::span<const std::string_view> tabOrder);

} // namespace window
