#include "reading_aids.h"

#include "accessible_names.h"
#include "announcement.h"
#include "native_form.h"
#include "result_tooltip.h"
#include "swatch_entries.h"
#include "value_commands.h"

namespace window::win32 {

struct ReadingAids::State {
    explicit State(NativeForm &form)
        : form(form), names(form), tooltip(form), commands(form, tooltip), announcement(form) {}

    bool IsOkClick(WPARAM wParam) const {
        return HIWORD(wParam) == BN_CLICKED && form.NameOfId(LOWORD(wParam)) == "OK";
    }

    bool DrawEntry(UINT controlId, const DRAWITEMSTRUCT &entry) {
        const colorcode::BandTable table = form.ListTable(form.NameOfId(controlId));
        if (!table.empty())
            DrawSwatchEntry(entry, table);
        return !table.empty();
    }

    NativeForm &form;
    AccessibleNames names;
    ResultTooltip tooltip;
    ValueCommands commands;
    ResultAnnouncement announcement;
};

ReadingAids::ReadingAids(NativeForm &form) : state_(std::make_unique<State>(form)) {}
ReadingAids::~ReadingAids() = default;

bool ReadingAids::Before(UINT message, WPARAM wParam, LPARAM lParam, LRESULT &result) {
    State &s = *state_;
    result = 0;
    switch (message) {
    case WM_DRAWITEM:
        result = TRUE;
        return s.DrawEntry(static_cast<UINT>(wParam), *reinterpret_cast<DRAWITEMSTRUCT *>(lParam));
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        s.tooltip.Relay(message, wParam, lParam);
        return false;
    case WM_NOTIFY:
        return s.tooltip.OnNotify(*reinterpret_cast<NMHDR *>(lParam));
    case WM_CONTEXTMENU:
        if (!s.commands.OnContextMenu(reinterpret_cast<HWND>(wParam), lParam))
            return false;
        // A band count or a paste chosen from the menu may have painted a band.
        s.names.NameBands();
        return true;
    case WM_TIMER:
        return s.tooltip.OnTimer(wParam);
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            s.tooltip.HideRefusal();
        return false;
    case WM_COMMAND:
        if (s.IsOkClick(wParam))
            s.announcement.BeforeOk();
        return false;
    default:
        return false;
    }
}

void ReadingAids::After(UINT message, WPARAM wParam, LPARAM) {
    State &s = *state_;
    switch (message) {
    case WM_COMMAND:
        // A choice, an edit or a paste may have painted a band.
        s.names.NameBands();
        if (s.IsOkClick(wParam))
            s.announcement.AfterOk();
        break;
    case WM_DPICHANGED:
        s.names.Place();
        s.tooltip.Place();
        break;
    default:
        break;
    }
}

void ReadingAids::LayoutChanged() {
    state_->names.Rebuild();
    state_->tooltip.HideRefusal();
    state_->tooltip.Place();
}

bool ReadingAids::TakeKey(const MSG &message) {
    return state_->commands.TakeKey(message);
}

} // namespace window::win32
