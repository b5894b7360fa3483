#include "layout_switch.h"

namespace window {

std::vector<ControlSwitch> LayoutSwitch(const FormLayout &from, const FormLayout &to) {
    std::vector<ControlSwitch> changes;
    for (const ControlDescription &before : from.controls)
        if (!FindControl(to, before.name))
            changes.push_back({ControlSwitch::Change::Goes, &before});
    for (const ControlDescription &after : to.controls) {
        const ControlDescription *before = FindControl(from, after.name);
        if (!before)
            changes.push_back({ControlSwitch::Change::Appears, &after});
        else
            changes.push_back({ControlSwitch::Change::Stays, &after, before->text != after.text});
    }
    return changes;
}

} // namespace window
