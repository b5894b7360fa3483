// Turns the description of a window into Qt widgets: the frame, the controls and their order.
// Builds only; it wires no behaviour and keeps no pointers to what it made.
#pragma once

#include "form_description.h"
#include "layout_switch.h"

#include "qt_text.h"

#include <QWidget>

#include <vector>

namespace window {

// A control the builder made, by its name; every name of the description is there.
template <typename Control = QWidget>
Control &ControlNamed(const QWidget &form, std::string_view name) {
    return *form.findChild<Control *>(ToQString(name), Qt::FindDirectChildrenOnly);
}

void BuildWindow(QWidget &form, const WindowDescription &window,
                 std::span<const ControlDescription> controls,
                 std::span<const std::string_view> tabOrder);

// Lays a window out again for another band count's layout, as the switch says: makes the
// controls that appear, deletes those that go, places, stacks and orders every one as BuildWindow
// does, and gives a label that takes a caption its text. Lists keep their entries and labels
// their texts and colours. Returns the names of the lists and buttons it made.
std::vector<std::string_view> LayOutWindowAgain(QWidget &form, const FormLayout &layout,
                                                std::span<const ControlSwitch> changes);

} // namespace window
