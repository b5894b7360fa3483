#include "form1_handlers.h"

#include "color_bands.h"
#include "resistance.h"
#include "value_text.h"

#include <array>

namespace window {

using namespace colorcode;

namespace {

void FillList(FormControls &form, std::string_view list, BandTable table) {
    for (std::string_view text : EntryTexts(table))
        form.AddItem(list, text);
}

void PaintBand(FormControls &form, std::string_view band, BandTable table, ListPosition position) {
    if (const auto color = BandColorFor(table, position))
        form.SetBackColor(band, *color);
}

struct Event {
    std::string_view control;
    void (Form1Handlers::*handler)();
};

const std::array ClickHandlers{
    Event{"CB1", &Form1Handlers::CB1_Click}, Event{"CB2", &Form1Handlers::CB2_Click},
    Event{"CB3", &Form1Handlers::CB3_Click}, Event{"CB4", &Form1Handlers::CB4_Click},
    Event{"OK", &Form1Handlers::OK_Click},   Event{"Esc", &Form1Handlers::Esc_Click},
};

const std::array ChangeHandlers{
    Event{"CB1", &Form1Handlers::CB1_Change},
    Event{"CB2", &Form1Handlers::CB2_Change},
    Event{"CB3", &Form1Handlers::CB3_Change},
};

template <std::size_t N>
void Run(Form1Handlers &handlers, const std::array<Event, N> &events, std::string_view control) {
    for (const Event &event : events)
        if (event.control == control)
            return (handlers.*event.handler)();
}

} // namespace

void Form1Handlers::Form_Initialize() {
    FillList(form_, "CB1", DigitBands);
    form_.SetListIndex("CB1", 0);
    FillList(form_, "CB2", DigitBands);
    form_.SetListIndex("CB2", 0);
    FillList(form_, "CB3", DigitBands);
    form_.SetListIndex("CB3", 0);
    FillList(form_, "CB4", ToleranceBands);
    form_.SetListIndex("CB4", 3);
}

void Form1Handlers::CB1_Click() {
    PaintBand(form_, "Label3", DigitBands, form_.ListIndex("CB1"));
}
void Form1Handlers::CB2_Click() {
    PaintBand(form_, "Label4", DigitBands, form_.ListIndex("CB2"));
}
void Form1Handlers::CB3_Click() {
    PaintBand(form_, "Label5", DigitBands, form_.ListIndex("CB3"));
}
void Form1Handlers::CB4_Click() {
    PaintBand(form_, "Label6", ToleranceBands, form_.ListIndex("CB4"));
}

// The preview: the bare number while a value list is being edited, nothing while one of them has
// no entry selected.
void Form1Handlers::CB1_Change() {
    const auto value =
        ResistanceValue(form_.ListIndex("CB1"), form_.ListIndex("CB2"), form_.ListIndex("CB3"));
    form_.SetCaption("Label1", value ? ValueText(*value, form_.DecimalSeparator()) : "");
}

void Form1Handlers::CB2_Change() {
    CB1_Change();
}
void Form1Handlers::CB3_Change() {
    CB1_Change();
}

void Form1Handlers::OK_Click() {
    const auto tolerance = ToleranceTextFor(form_.ListIndex("CB4"));
    const auto result = ResultText(form_.ListIndex("CB1"), form_.ListIndex("CB2"),
                                   form_.ListIndex("CB3"), form_.DecimalSeparator());
    if (!tolerance || !result)
        return;
    form_.SetCaption("Label1", *result);
    form_.SetCaption("Label8", *tolerance);
}

void Form1Handlers::Esc_Click() {
    form_.Unload();
}

void Form1Handlers::Click(std::string_view control) {
    Run(*this, ClickHandlers, control);
}

void Form1Handlers::Change(std::string_view control) {
    Run(*this, ChangeHandlers, control);
}

} // namespace window
