// The window laid out for four, five and six bands: four is the described window itself; five and
// six insert their lists one list's pitch apart, move what stands right of them, keep the drawing
// whole and let nothing overlap.
#include "form_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace window {
namespace {

constexpr int ListPitch = 1440; // CB1 to CB2 in the described window

bool operator==(const TwipRect &a, const TwipRect &b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

bool operator==(const TwipPoint &a, const TwipPoint &b) {
    return a.x == b.x && a.y == b.y;
}

bool Same(const ControlDescription &a, const ControlDescription &b) {
    return a.name == b.name && a.kind == b.kind && a.box == b.box && a.from == b.from &&
           a.to == b.to && a.text == b.text && a.fill == b.fill && a.color == b.color &&
           a.align == b.align && a.font == b.font && a.labelFor == b.labelFor;
}

const ControlDescription &Control(int bandCount, std::string_view name) {
    const ControlDescription *control = FindControl(*Form1Layout(bandCount), name);
    EXPECT_NE(control, nullptr) << bandCount << " bands: " << name;
    static const ControlDescription none{};
    return control ? *control : none;
}

const ControlDescription &Described(std::string_view name) {
    return *std::ranges::find(Form1Controls, name, &ControlDescription::name);
}

bool Overlap(const TwipRect &a, const TwipRect &b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool Contains(const TwipRect &outer, const TwipRect &inner) {
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

bool InDrawing(const FormLayout &layout, std::string_view name) {
    return std::ranges::find(Form1ResistorBody, name) != Form1ResistorBody.end() ||
           std::ranges::any_of(layout.bands, [name](const BandControls &b) {
               return b.band == name || b.pointer == name;
           });
}

TEST(FormLayouts, FourBandsAreTheDescribedWindowItself) {
    const FormLayout &four = *Form1Layout(4);
    EXPECT_EQ(four.window.clientWidth, Form1Window.clientWidth);
    EXPECT_EQ(four.window.clientHeight, Form1Window.clientHeight);
    EXPECT_EQ(four.window.caption, Form1Window.caption);
    ASSERT_EQ(four.controls.size(), Form1Controls.size());
    for (std::size_t i = 0; i < Form1Controls.size(); ++i)
        EXPECT_TRUE(Same(four.controls[i], Form1Controls[i])) << Form1Controls[i].name;
    EXPECT_TRUE(std::ranges::equal(four.tabOrder, Form1TabOrder));
    EXPECT_TRUE(
        std::ranges::equal(four.bands, Form1Bands, {}, &BandControls::list, &BandControls::list));
}

TEST(FormLayouts, OnlyFourFiveAndSixBandsAreLaidOut) {
    for (int count : {0, 3, 7})
        EXPECT_EQ(Form1Layout(count), nullptr) << count;
}

TEST(FormLayouts, EachAddedListStandsOnePitchOnAndMovesTheRestAndTheWindowByIt) {
    struct Row {
        int bandCount;
        std::string_view control;
        int left; // the place expected, from the described window and the pitch
    };
    const int cb3 = Described("CB3").box.left, cb4 = Described("CB4").box.left;
    const Row rows[] = {
        {5, "CB5", cb3},
        {5, "Label14", Described("Label11").box.left},
        {5, "CB3", cb3 + ListPitch},
        {5, "CB4", cb4 + ListPitch},
        {5, "OK", Described("OK").box.left + ListPitch},
        {5, "Esc", Described("Esc").box.left + ListPitch},
        {5, "Shape1", Described("Shape1").box.left + ListPitch},
        {5, "Label8", Described("Label8").box.left + ListPitch},
        {5, "CB1", Described("CB1").box.left},
        {5, "CB2", Described("CB2").box.left},
        {6, "CB5", cb3},
        {6, "CB4", cb4 + ListPitch},
        {6, "CB6", cb4 + 2 * ListPitch},
        {6, "Label16", cb4 + 2 * ListPitch},
        {6, "Shape1", Described("Shape1").box.left + 2 * ListPitch},
        {6, "Esc", Described("Esc").box.left + 2 * ListPitch},
        {6, "Label2", Described("Label2").box.left + 2 * ListPitch},
    };
    for (const Row &row : rows)
        EXPECT_EQ(Control(row.bandCount, row.control).box.left, row.left)
            << row.bandCount << " bands: " << row.control;
    for (int count : {5, 6}) {
        const FormLayout &layout = *Form1Layout(count);
        EXPECT_EQ(layout.window.clientWidth, Form1Window.clientWidth + (count - 4) * ListPitch);
        // The panel and its value widen with the window, so the result stays beside its sign.
        EXPECT_EQ(Control(count, "Shape2").box.width,
                  Described("Shape2").box.width + (count - 4) * ListPitch);
        EXPECT_EQ(Control(count, "Label1").box.left + Control(count, "Label1").box.width,
                  Control(count, "Label2").box.left + 15);
    }
}

TEST(FormLayouts, AddedListsHaveTheirCaptionsTheMultiplierIsRenamedAndTabFollowsTheScreen) {
    struct Row {
        int bandCount;
        std::string_view caption, text, list;
    };
    const Row rows[] = {
        {4, "Label11", "No.  de ceros", "CB3"}, {5, "Label11", "Multiplic.", "CB3"},
        {5, "Label14", "3ra cifra", "CB5"},     {6, "Label11", "Multiplic.", "CB3"},
        {6, "Label14", "3ra cifra", "CB5"},     {6, "Label16", "Coef. temp.", "CB6"},
        {6, "Label12", "Toleranc.", "CB4"},
    };
    for (const Row &row : rows) {
        const ControlDescription &caption = Control(row.bandCount, row.caption);
        EXPECT_EQ(caption.text, row.text) << row.bandCount << ": " << row.caption;
        EXPECT_EQ(caption.labelFor, row.list) << row.bandCount << ": " << row.caption;
        EXPECT_EQ(caption.box.left, Control(row.bandCount, row.list).box.left);
        EXPECT_EQ(caption.box.top, Described("Label9").box.top);
    }
    EXPECT_EQ(Form1Layout(5)->tabOrder,
              (std::vector<std::string_view>{"OK", "CB2", "CB5", "CB3", "Esc", "CB1", "CB4"}));
    EXPECT_EQ(
        Form1Layout(6)->tabOrder,
        (std::vector<std::string_view>{"OK", "CB2", "CB5", "CB3", "Esc", "CB1", "CB4", "CB6"}));
}

// Items that overlap in the described window (the panel's labels touch by a pixel, the title
// lies in its rectangle) may overlap in the others; nothing else may, and nothing leaves the
// window.
TEST(FormLayouts, NothingOverlapsThatDoesNotInTheDescribedWindowAndEverythingFits) {
    for (int count : {5, 6}) {
        const FormLayout &layout = *Form1Layout(count);
        const TwipRect client{0, 0, layout.window.clientWidth, layout.window.clientHeight};
        for (const ControlDescription &a : layout.controls) {
            if (IsLine(a.kind))
                continue;
            EXPECT_TRUE(Contains(client, a.box)) << count << ": " << a.name;
            if (InDrawing(layout, a.name))
                continue;
            for (const ControlDescription &b : layout.controls) {
                if (&a == &b || IsLine(b.kind) || InDrawing(layout, b.name))
                    continue;
                const bool described =
                    std::ranges::find(Form1Controls, a.name, &ControlDescription::name) !=
                        Form1Controls.end() &&
                    std::ranges::find(Form1Controls, b.name, &ControlDescription::name) !=
                        Form1Controls.end() &&
                    Overlap(Described(a.name).box, Described(b.name).box);
                const bool panelLine = (a.name == "Label18" && b.name == "Shape2") ||
                                       (b.name == "Label18" && a.name == "Shape2");
                if (!described && !panelLine) {
                    EXPECT_FALSE(Overlap(a.box, b.box)) << count << ": " << a.name << " " << b.name;
                }
            }
        }
        EXPECT_TRUE(Contains(Control(count, "Shape1").box, Control(count, "Label13").box));
        for (const char *label : {"Label1", "Label2", "Label8"})
            EXPECT_TRUE(Contains(Control(count, "Shape2").box, Control(count, label).box))
                << count << ": " << label;
    }
}

TEST(FormLayouts, SixBandsShowTheCoefficientOnALineBeneathTheToleranceAndTheWindowGrowsByIt) {
    const ControlDescription &line = Control(6, "Label18");
    const ControlDescription &tolerance = Control(6, "Label8");
    EXPECT_EQ(line.box.left, tolerance.box.left);
    EXPECT_EQ(line.box.width, tolerance.box.width);
    EXPECT_EQ(line.box.top, tolerance.box.top + tolerance.box.height);
    EXPECT_TRUE(Contains(Control(6, "Shape2").box, line.box));
    EXPECT_EQ(Form1Layout(6)->window.clientHeight - Form1Window.clientHeight, line.box.height);
    EXPECT_EQ(Form1Layout(5)->window.clientHeight, Form1Window.clientHeight);
    EXPECT_EQ(FindControl(*Form1Layout(5), "Label18"), nullptr);
}

TEST(FormLayouts, TheBodyShowsEveryBandInOrderEachPointedAtFromItsList) {
    const int bandPitch = Described("Label4").box.left - Described("Label3").box.left;
    const int apart = Described("Label6").box.left - Described("Label5").box.left;
    for (int count : {4, 5, 6}) {
        const FormLayout &layout = *Form1Layout(count);
        for (std::string_view item : Form1ResistorBody)
            EXPECT_TRUE(Same(Control(count, item), Described(item))) << count << ": " << item;
        const TwipRect body = Control(count, "Label7").box;
        ASSERT_EQ(layout.bands.size(), std::size_t(count));
        int previousLeft = 0, previousFrom = 0;
        for (std::size_t i = 0; i < layout.bands.size(); ++i) {
            const BandControls &b = layout.bands[i];
            const TwipRect band = Control(count, b.band).box;
            const ControlDescription &pointer = Control(count, b.pointer);
            const TwipRect list = Control(count, b.list).box;
            EXPECT_TRUE(Contains(body, band)) << count << ": " << b.band;
            if (i > 0) {
                const bool setApart = b.role == BandRole::Tolerance;
                EXPECT_EQ(band.left - previousLeft, setApart ? apart : bandPitch)
                    << count << ": " << b.band;
                EXPECT_GT(pointer.from.x, previousFrom) << "pointers cross at " << b.pointer;
            }
            EXPECT_GE(pointer.from.x, list.left) << count << ": " << b.pointer;
            EXPECT_LT(pointer.from.x, list.left + list.width) << count << ": " << b.pointer;
            EXPECT_GE(pointer.from.y, list.top + list.height) << count << ": " << b.pointer;
            EXPECT_GE(pointer.to.x, band.left) << count << ": " << b.pointer;
            EXPECT_LT(pointer.to.x, band.left + band.width) << count << ": " << b.pointer;
            EXPECT_EQ(pointer.to.y, band.top) << count << ": " << b.pointer;
            previousLeft = band.left;
            previousFrom = pointer.from.x;
        }
    }
    const std::vector<BandRole> six{BandRole::FirstDigit, BandRole::SecondDigit,
                                    BandRole::ThirdDigit, BandRole::Multiplier,
                                    BandRole::Tolerance,  BandRole::Coefficient};
    std::vector<BandRole> shown;
    for (const BandControls &b : Form1Layout(6)->bands)
        shown.push_back(b.role);
    EXPECT_EQ(shown, six);
}

TEST(FormLayouts, EveryTwipPlaceIsAWholePixel) {
    for (int count : {5, 6})
        for (const ControlDescription &c : Form1Layout(count)->controls)
            for (int twips : {c.box.left, c.box.top, c.box.width, c.box.height, c.from.x, c.from.y,
                              c.to.x, c.to.y})
                EXPECT_EQ(twips % TwipsPerPixel, 0) << count << ": " << c.name;
}

} // namespace
} // namespace window
