// Form1 laid out for four, five or six bands: the described window, and the same with the lists
// that more bands insert, worked out once from the window's description. Pure data.
#pragma once

#include "band_lists.h"
#include "form_description.h"

#include <string_view>
#include <vector>

namespace window {

struct FormLayout {
    int bandCount;
    WindowDescription window;
    std::vector<ControlDescription> controls; // front to back, as Form1Controls
    std::vector<std::string_view> tabOrder;
    std::vector<BandControls> bands; // left to right on the body
};

// Four is the described window itself; none for a count other than 4, 5 or 6.
const FormLayout *Form1Layout(int bandCount);

// The control of that name; none if the layout lacks it.
const ControlDescription *FindControl(const FormLayout &layout, std::string_view name);

// The band that a list chooses; none if the layout lacks that list.
const BandControls *BandChosenBy(const FormLayout &layout, std::string_view list);

// The table that fills a band's list, among the lists of a band count.
colorcode::BandTable TableFor(BandRole role, const colorcode::BandLists &lists);

} // namespace window
