// What a switch of band count does to each control, worked out from the layouts: the lists, their
// captions, bands and pointers that more bands insert, the coefficient's line, and the captions
// that change with the count.
#include "layout_switch.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace window {
namespace {

struct Switch {
    std::set<std::string> appear, go, captions;
    std::size_t stay = 0;
};

Switch Summary(int from, int to) {
    Switch summary;
    for (const ControlSwitch &c : LayoutSwitch(*Form1Layout(from), *Form1Layout(to))) {
        const std::string name(c.control->name);
        if (c.change == ControlSwitch::Change::Appears)
            summary.appear.insert(name);
        else if (c.change == ControlSwitch::Change::Goes)
            summary.go.insert(name);
        else
            ++summary.stay;
        if (c.takesCaption)
            summary.captions.insert(name + " " + std::string(c.control->text));
    }
    return summary;
}

TEST(LayoutSwitch, EachCountBringsItsListsAndTakesThemAwayAgain) {
    using Names = std::set<std::string>;
    const Names third{"CB5", "Label14", "Label15", "Line7"};
    const Names coefficient{"CB6", "Label16", "Label17", "Line8", "Label18"};
    Names both = third;
    both.insert(coefficient.begin(), coefficient.end());
    struct Row {
        int from, to;
        Names appear, go, captions;
    };
    const Row rows[] = {
        {4, 5, third, {}, {"Label11 Multiplic."}},
        {5, 6, coefficient, {}, {}},
        {4, 6, both, {}, {"Label11 Multiplic."}},
        {6, 5, {}, coefficient, {}},
        {5, 4, {}, third, {"Label11 No.  de ceros"}},
        {6, 4, {}, both, {"Label11 No.  de ceros"}},
        {4, 4, {}, {}, {}},
    };
    for (const Row &row : rows) {
        const Switch s = Summary(row.from, row.to);
        EXPECT_EQ(s.appear, row.appear) << row.from << " to " << row.to;
        EXPECT_EQ(s.go, row.go) << row.from << " to " << row.to;
        EXPECT_EQ(s.captions, row.captions) << row.from << " to " << row.to;
        EXPECT_EQ(s.stay + s.appear.size(), Form1Layout(row.to)->controls.size())
            << "every control of the new layout is placed";
    }
}

TEST(LayoutSwitch, StayingControlsTakeTheirNewPlaces) {
    for (const ControlSwitch &c : LayoutSwitch(*Form1Layout(4), *Form1Layout(6))) {
        if (c.change == ControlSwitch::Change::Goes)
            continue;
        EXPECT_EQ(c.control, FindControl(*Form1Layout(6), c.control->name))
            << c.control->name << " is placed as six bands describe it";
    }
}

} // namespace
} // namespace window
