#include "form_layouts.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace window {

namespace {

const ControlDescription &Described(std::string_view name) {
    return *std::ranges::find(Form1Controls, name, &ControlDescription::name);
}

ControlDescription &Named(FormLayout &layout, std::string_view name) {
    return *std::ranges::find(layout.controls, name, &ControlDescription::name);
}

// The distance from one list to the next, and from one band to the next on the body.
int ListPitch() {
    return Described(Form1Bands[1].list).box.left - Described(Form1Bands[0].list).box.left;
}

int BandPitch() {
    return Described(Form1Bands[1].band).box.left - Described(Form1Bands[0].band).box.left;
}

// The gap that sets the tolerance band apart from the multiplier band.
int ToleranceGap() {
    return Described(Form1Bands[3].band).box.left - Described(Form1Bands[2].band).box.left;
}

// The body, its leads, the bands and the pointers are placed by the drawing's own rules.
bool InDrawing(const FormLayout &layout, std::string_view name) {
    return std::ranges::find(Form1ResistorBody, name) != Form1ResistorBody.end() ||
           std::ranges::any_of(layout.bands, [name](const BandControls &b) {
               return b.band == name || b.pointer == name;
           });
}

// Everything right of x but the drawing moves by pitch; everything reaching past x widens by it.
void MakeRoom(FormLayout &layout, int x, int pitch) {
    std::map<std::string_view, int> listLefts;
    for (const BandControls &b : layout.bands)
        listLefts[b.list] = Named(layout, b.list).box.left;
    for (ControlDescription &c : layout.controls) {
        if (InDrawing(layout, c.name))
            continue;
        if (c.box.left > x)
            c.box.left += pitch;
        else if (c.box.left < x && c.box.left + c.box.width > x)
            c.box.width += pitch;
    }
    // A pointer's upper end stays where it meets its list.
    for (const BandControls &b : layout.bands)
        Named(layout, b.pointer).from.x += Named(layout, b.list).box.left - listLefts[b.list];
    layout.window.clientWidth += pitch;
}

void InsertBefore(FormLayout &layout, std::string_view name, const ControlDescription &added) {
    layout.controls.insert(std::ranges::find(layout.controls, name, &ControlDescription::name),
                           added);
}

// The inserted list, caption, band and pointer start as copies of the followed list's, the list
// and caption one pitch to the right; PlaceBands puts the band in its place.
void Insert(FormLayout &layout, const InsertedList &inserted) {
    const BandControls followed = *BandChosenBy(layout, inserted.follows);
    const BandControls &added = inserted.controls;
    const int pitch = ListPitch();
    MakeRoom(layout, Named(layout, followed.list).box.left, pitch);

    ControlDescription list = Named(layout, followed.list);
    list.name = added.list;
    list.box.left += pitch;
    ControlDescription caption = Named(layout, followed.caption);
    caption.name = added.caption;
    caption.text = inserted.captionText;
    caption.labelFor = added.list;
    caption.box.left += pitch;
    ControlDescription band = Named(layout, followed.band);
    band.name = added.band;
    ControlDescription pointer = Named(layout, followed.pointer);
    pointer.name = added.pointer;
    pointer.from.x += pitch;

    InsertBefore(layout, followed.list, list);
    InsertBefore(layout, followed.caption, caption);
    InsertBefore(layout, followed.band, band);
    InsertBefore(layout, followed.pointer, pointer);
    layout.bands.insert(std::ranges::find(layout.bands, followed.list, &BandControls::list) + 1,
                        added);
    layout.tabOrder.insert(std::ranges::find(layout.tabOrder, followed.list) + 1, added.list);
}

// The value bands evenly spaced from the first band's place, the tolerance band set apart, the
// coefficient band one band's pitch after it; each pointer's lower end follows its band.
void PlaceBands(FormLayout &layout) {
    int left = Described(Form1Bands[0].band).box.left;
    for (const BandControls &b : layout.bands) {
        if (b.role == BandRole::Tolerance)
            left += ToleranceGap() - BandPitch();
        ControlDescription &band = Named(layout, b.band);
        Named(layout, b.pointer).to.x += left - band.box.left;
        band.box.left = left;
        left += BandPitch();
    }
}

void AddPanelLine(FormLayout &layout, const PanelLine &line) {
    const ControlDescription &beneath = Named(layout, line.beneath);
    ControlDescription added{.name = line.name,
                             .kind = ControlKind::Label,
                             .box = {beneath.box.left, beneath.box.top + beneath.box.height,
                                     beneath.box.width, line.height},
                             .fill = beneath.fill,
                             .color = beneath.color,
                             .align = TextAlign::Center};
    InsertBefore(layout, line.beneath, added);
    Named(layout, line.panel).box.height += line.height;
    layout.window.clientHeight += line.height;
}

FormLayout LayoutFor(int bandCount) {
    FormLayout layout{bandCount,
                      Form1Window,
                      {Form1Controls.begin(), Form1Controls.end()},
                      {Form1TabOrder.begin(), Form1TabOrder.end()},
                      {Form1Bands.begin(), Form1Bands.end()}};
    for (const InsertedList &inserted : Form1InsertedLists)
        if (bandCount >= inserted.fromBandCount)
            Insert(layout, inserted);
    PlaceBands(layout);
    for (const CaptionChange &change : Form1CaptionChanges)
        if (bandCount >= change.fromBandCount)
            Named(layout, change.label).text = change.text;
    if (bandCount >= Form1CoefficientLine.fromBandCount)
        AddPanelLine(layout, Form1CoefficientLine);
    return layout;
}

} // namespace

const FormLayout *Form1Layout(int bandCount) {
    static const std::array Layouts{LayoutFor(4), LayoutFor(5), LayoutFor(6)};
    const auto found = std::ranges::find(Layouts, bandCount, &FormLayout::bandCount);
    return found == Layouts.end() ? nullptr : &*found;
}

const ControlDescription *FindControl(const FormLayout &layout, std::string_view name) {
    const auto found = std::ranges::find(layout.controls, name, &ControlDescription::name);
    return found == layout.controls.end() ? nullptr : &*found;
}

const BandControls *BandChosenBy(const FormLayout &layout, std::string_view list) {
    const auto found = std::ranges::find(layout.bands, list, &BandControls::list);
    return found == layout.bands.end() ? nullptr : &*found;
}

colorcode::BandTable TableFor(BandRole role, const colorcode::BandLists &lists) {
    switch (role) {
    case BandRole::Multiplier:
        return lists.multiplier;
    case BandRole::Tolerance:
        return lists.tolerance;
    case BandRole::Coefficient:
        return lists.coefficient;
    case BandRole::FirstDigit:
    case BandRole::SecondDigit:
    case BandRole::ThirdDigit:
        break;
    }
    return colorcode::DigitBands;
}

} // namespace window
