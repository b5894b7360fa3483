// Turns the description of a window into Qt widgets: the frame, the controls and their order.
// Builds only; it wires no behaviour and keeps no pointers to what it made.
#pragma once

#include "form_description.h"

#include "qt_text.h"

#include <QWidget>

namespace window {

// A control the builder made, by its name; every name of the description is there.
template <typename Control = QWidget>
Control &ControlNamed(const QWidget &form, std::string_view name) {
    return *form.findChild<Control *>(ToQString(name), Qt::FindDirectChildrenOnly);
}

void BuildWindow(QWidget &form, const WindowDescription &window,
                 std::span<const ControlDescription> controls,
                 std::span<const std::string_view> tabOrder);

} // namespace window
