#include "form1_handlers.h"

#include "band_reading.h"
#include "form_layouts.h"
#include "pasted_bands.h"
#include "value_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace window {

using namespace colorcode;

namespace {

void FillList(FormControls &form, std::string_view list, BandTable table) {
    for (std::string_view text : EntryTexts(table))
        form.AddItem(list, text);
}

// Where each list stands when the window opens: silver for the tolerance, the first entry else.
ListPosition StartPosition(BandRole role) {
    return role == BandRole::Tolerance ? 3 : 0;
}

bool SameTable(BandTable a, BandTable b) {
    return a.data() == b.data() && a.size() == b.size();
}

bool Holds(BandTable table, ListPosition position) {
    return position >= 0 && static_cast<std::size_t>(position) < table.size();
}

struct Event {
    std::string_view control;
    void (Form1Handlers::*handler)();
};

const std::array ClickHandlers{
    Event{"CB1", &Form1Handlers::CB1_Click}, Event{"CB2", &Form1Handlers::CB2_Click},
    Event{"CB3", &Form1Handlers::CB3_Click}, Event{"CB4", &Form1Handlers::CB4_Click},
    Event{"CB5", &Form1Handlers::CB5_Click}, Event{"CB6", &Form1Handlers::CB6_Click},
    Event{"OK", &Form1Handlers::OK_Click},   Event{"Esc", &Form1Handlers::Esc_Click},
};

const std::array ChangeHandlers{
    Event{"CB1", &Form1Handlers::CB1_Change},
    Event{"CB2", &Form1Handlers::CB2_Change},
    Event{"CB3", &Form1Handlers::CB3_Change},
    Event{"CB5", &Form1Handlers::CB5_Change},
};

template <std::size_t N>
void Run(Form1Handlers &handlers, const std::array<Event, N> &events, std::string_view control) {
    for (const Event &event : events)
        if (event.control == control)
            return (handlers.*event.handler)();
}

// The positions of the digit lists, most significant first.
std::vector<ListPosition> DigitPositions(const FormControls &form, const FormLayout &layout) {
    std::vector<ListPosition> digits;
    for (BandRole role : {BandRole::FirstDigit, BandRole::SecondDigit, BandRole::ThirdDigit})
        for (const BandControls &b : layout.bands)
            if (b.role == role)
                digits.push_back(form.ListIndex(b.list));
    return digits;
}

ListPosition PositionOf(const FormControls &form, const FormLayout &layout, BandRole role) {
    const auto band = std::ranges::find(layout.bands, role, &BandControls::role);
    return band == layout.bands.end() ? -1 : form.ListIndex(band->list);
}

} // namespace

void Form1Handlers::Form_Initialize() {
    const BandLists lists = *BandListsFor(bandCount_);
    for (const BandControls &b : Form1Layout(bandCount_)->bands) {
        FillList(form_, b.list, TableFor(b.role, lists));
        form_.SetListIndex(b.list, StartPosition(b.role));
    }
}

// The band's row is kept before it is painted, so that a band's name follows its colour.
void Form1Handlers::PaintBandOf(std::string_view list) {
    const BandControls *band = BandChosenBy(*Form1Layout(bandCount_), list);
    if (!band)
        return;
    const BandTable table = TableFor(band->role, *BandListsFor(bandCount_));
    const ListPosition position = form_.ListIndex(list);
    if (const auto color = BandColorFor(table, position)) {
        bandsShown_[band->band] = position;
        form_.SetBackColor(band->band, *color);
    }
}

bool Form1Handlers::Offers(const MenuEntry &entry, bool clipboardHoldsText) const {
    switch (entry.command) {
    case MenuCommand::Copy:
        return shown_.value != ShownReading::Value::None;
    case MenuCommand::PasteValue:
        return clipboardHoldsText;
    case MenuCommand::BandCount:
        break;
    }
    return true;
}

ListPosition Form1Handlers::BandShows(std::string_view band) const {
    const auto shown = bandsShown_.find(band);
    return shown == bandsShown_.end() ? ListPosition{-1} : shown->second;
}

void Form1Handlers::ShowPanel() {
    form_.SetCaption("Label1", ValueLabelText(shown_));
    form_.SetCaption("Label8", shown_.toleranceText);
    if (FindControl(*Form1Layout(bandCount_), Form1CoefficientLine.name))
        form_.SetCaption(Form1CoefficientLine.name, CoefficientLineText(shown_));
}

void Form1Handlers::CB1_Click() {
    PaintBandOf("CB1");
}
void Form1Handlers::CB2_Click() {
    PaintBandOf("CB2");
}
void Form1Handlers::CB3_Click() {
    PaintBandOf("CB3");
}
void Form1Handlers::CB4_Click() {
    PaintBandOf("CB4");
}
void Form1Handlers::CB5_Click() {
    PaintBandOf("CB5");
}
void Form1Handlers::CB6_Click() {
    PaintBandOf("CB6");
}

// The preview: the bare number while a value list is being edited, nothing while one of them has
// no entry selected.
void Form1Handlers::CB1_Change() {
    const FormLayout &layout = *Form1Layout(bandCount_);
    const auto value = ResistanceValue(*BandListsFor(bandCount_), DigitPositions(form_, layout),
                                       PositionOf(form_, layout, BandRole::Multiplier));
    shown_.value = value ? ShownReading::Value::Preview : ShownReading::Value::None;
    shown_.ohms = value.value_or(0);
    shown_.number = value ? ValueText(*value, form_.DecimalSeparator()) : "";
    form_.SetCaption("Label1", ValueLabelText(shown_));
}

void Form1Handlers::CB2_Change() {
    CB1_Change();
}
void Form1Handlers::CB3_Change() {
    CB1_Change();
}
void Form1Handlers::CB5_Change() {
    CB1_Change();
}

// With six bands the coefficient is written too; a list with no entry selected changes nothing.
// Screen readers hear a result that changed the panel.
void Form1Handlers::OK_Click() {
    const FormLayout &layout = *Form1Layout(bandCount_);
    const BandLists lists = *BandListsFor(bandCount_);
    const std::string separator = form_.DecimalSeparator();
    const ListPosition tolerance = PositionOf(form_, layout, BandRole::Tolerance);
    const auto toleranceText = ToleranceTextFor(lists, tolerance, separator);
    const auto value = ResistanceValue(lists, DigitPositions(form_, layout),
                                       PositionOf(form_, layout, BandRole::Multiplier));
    const bool showsCoefficient = !lists.coefficient.empty();
    const auto coefficient =
        RowAt(lists.coefficient, PositionOf(form_, layout, BandRole::Coefficient));
    if (!toleranceText || !value || (showsCoefficient && !coefficient))
        return;
    const ShownReading before = shown_;
    shown_ = ShownReading{.value = ShownReading::Value::Result,
                          .ohms = *value,
                          .number = ValueText(*value, separator),
                          .tolerance = RowAt(lists.tolerance, tolerance)->tolerance,
                          .toleranceText = *toleranceText,
                          .coefficient = coefficient ? coefficient->coefficient : std::nullopt};
    ShowPanel();
    if (AnnouncedAfterOk(before, shown_))
        form_.Announce(PanelWords(shown_));
}

void Form1Handlers::Esc_Click() {
    form_.Unload();
}

void Form1Handlers::BandCount_Click(int bandCount) {
    const FormLayout *after = Form1Layout(bandCount);
    if (!after || bandCount == bandCount_)
        return;
    const FormLayout &before = *Form1Layout(bandCount_);
    const BandLists listsBefore = *BandListsFor(bandCount_);
    const BandLists listsAfter = *BandListsFor(bandCount);
    std::map<std::string_view, ListPosition> kept;
    for (const BandControls &b : before.bands)
        kept[b.list] = form_.ListIndex(b.list);

    // A band that stays keeps its colour, which names a row of its new table or none.
    std::map<std::string_view, ListPosition> bandsShown;
    for (const BandControls &b : after->bands)
        if (Holds(TableFor(b.role, listsAfter), BandShows(b.band)))
            bandsShown[b.band] = BandShows(b.band);
    bandsShown_ = std::move(bandsShown);
    if (!FindControl(*after, Form1CoefficientLine.name))
        shown_.coefficient.reset();
    bandCount_ = bandCount;
    form_.ShowLayout(bandCount);
    for (const BandControls &b : after->bands) {
        const BandTable table = TableFor(b.role, listsAfter);
        const bool stays = kept.contains(b.list);
        if (stays && SameTable(table, TableFor(b.role, listsBefore)))
            continue; // its entries, choice and band are as they were
        if (stays)
            form_.ClearList(b.list);
        FillList(form_, b.list, table);
        if (!stays)
            form_.SetListIndex(b.list, 0);
        else if (Holds(table, kept[b.list]))
            form_.SetListIndex(b.list, kept[b.list]);
        else if (kept[b.list] >= 0)
            form_.SetListIndex(b.list, StartPosition(b.role));
    }
}

std::optional<std::string> Form1Handlers::PasteValue_Click(std::string_view text) {
    const PastedBands pasted = ReadPastedBands(text, form_.DecimalSeparator(), bandCount_);
    if (!pasted.reading)
        return pasted.refusal;
    BandCount_Click(pasted.bandCount);
    for (const BandControls &b : Form1Layout(bandCount_)->bands)
        if (const auto position = PastedPosition(b.role, *pasted.reading))
            form_.SetListIndex(b.list, *position);
    OK_Click();
    return std::nullopt;
}

void Form1Handlers::Click(std::string_view control) {
    Run(*this, ClickHandlers, control);
}

void Form1Handlers::Change(std::string_view control) {
    Run(*this, ChangeHandlers, control);
}

} // namespace window
