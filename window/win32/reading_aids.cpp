#include "reading_aids.h"

#include "accessible_names.h"
#include "native_form.h"
#include "result_tooltip.h"
#include "swatch_entries.h"
#include "uia_notification.h"
#include "value_commands.h"
#include "wide_text.h"

namespace window::win32 {

struct ReadingAids::State {
    explicit State(NativeForm &form)
        : form(form), names(form), tooltip(form), commands(form, tooltip) {}

    NativeForm &form;
    AccessibleNames names;
    ResultTooltip tooltip;
    ValueCommands commands;
};

ReadingAids::ReadingAids(NativeForm &form) : state_(std::make_unique<State>(form)) {}
ReadingAids::~ReadingAids() = default;

bool ReadingAids::DrawEntry(const DRAWITEMSTRUCT &entry) {
    const colorcode::BandTable table =
        state_->form.ListTable(state_->form.NameOfId(static_cast<UINT>(entry.CtlID)));
    if (table.empty())
        return false;
    DrawSwatchEntry(entry, table);
    return true;
}

void ReadingAids::RelayMouse(UINT message, WPARAM wParam, LPARAM lParam) {
    state_->tooltip.Relay(message, wParam, lParam);
}

bool ReadingAids::OnNotify(NMHDR &notification) {
    return state_->tooltip.OnNotify(notification);
}

bool ReadingAids::OnContextMenu(HWND source, LPARAM where) {
    return state_->commands.OnContextMenu(source, where);
}

bool ReadingAids::OnTimer(UINT_PTR timer) {
    return state_->tooltip.OnTimer(timer);
}

void ReadingAids::WindowLeft() {
    state_->tooltip.HideRefusal();
}

void ReadingAids::DpiChanged() {
    state_->names.Place();
    state_->tooltip.Place();
}

void ReadingAids::LayoutChanged() {
    state_->names.Rebuild();
    state_->tooltip.HideRefusal();
    state_->tooltip.Place();
}

void ReadingAids::BandPainted(std::string_view band) {
    state_->names.NameBand(band);
}

// On OK, which keeps the keyboard.
void ReadingAids::Announce(std::string_view words) {
    RaiseUiaNotification(state_->form.ControlWindow("OK"), Wide(words));
}

bool ReadingAids::TakeKey(const MSG &message) {
    return state_->commands.TakeKey(message);
}

} // namespace window::win32
