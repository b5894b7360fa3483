#include "accessible_names.h"

#include "band_name.h"
#include "native_form.h"
#include "wide_text.h"

#include <string>

namespace window::win32 {

namespace {

// What the band shows, by the row of its list that its colour came from.
std::string BandName(NativeForm &form, const BandControls &b) {
    return window::BandName(form.Layout(), b, form.Handlers().BandShows(b.band),
                            form.Controls().DecimalSeparator());
}

// The list's caption as the layout describes it, blanks included.
std::string_view CaptionOf(NativeForm &form, const BandControls &b) {
    return FindControl(form.Layout(), b.caption)->text;
}

// A static text, as a dialog's label is, of no size: it shows nothing of itself. (Wine paints a
// child window through an empty window region, so a region cannot hide one of full size.) It is
// made at its item's corner: a window moved after it is made is one more request to the system.
HWND NameWindow(HWND form, std::string_view name, const RECT &item) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
    return CreateWindowExW(0, L"STATIC", Wide(name).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX,
                           item.left, item.top, 0, 0, form, nullptr, instance, nullptr);
}

void Restack(HWND window, HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

AccessibleNames::AccessibleNames(NativeForm &form) : form_(form) {
    Rebuild();
}

void AccessibleNames::Remove() {
    for (const auto *names : {&captions_, &bands_})
        for (const Name &name : *names)
            DestroyWindow(name.window);
    captions_.clear();
    bands_.clear();
}

void AccessibleNames::Rebuild() {
    Remove();
    for (const BandControls &b : form_.Layout().bands) {
        // The proxies name a combo box by the static text just before it in the z-order.
        const HWND list = form_.ControlWindow(b.list);
        const HWND before = GetWindow(list, GW_HWNDPREV);
        captions_.push_back(
            {NameWindow(form_.Window(), CaptionOf(form_, b), form_.ItemRect(b.caption)),
             b.caption});
        Restack(captions_.back().window, before ? before : HWND_TOP);
        // The bands beneath every control, where no list takes one for its label: a window is made
        // beneath its siblings.
        bands_.push_back(
            {NameWindow(form_.Window(), BandName(form_, b), form_.ItemRect(b.band)), b.band});
    }
}

void AccessibleNames::Place() {
    for (const auto *names : {&captions_, &bands_})
        for (const Name &name : *names) {
            const RECT box = form_.ItemRect(name.item);
            SetWindowPos(name.window, nullptr, box.left, box.top, 0, 0,
                         SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
        }
}

// Written only when it changes, since each new name is an event that screen readers hear.
void AccessibleNames::NameBand(std::string_view band) {
    const auto &bands = form_.Layout().bands;
    for (std::size_t i = 0; i < bands.size() && i < bands_.size(); ++i) {
        if (bands[i].band != band)
            continue;
        const std::wstring name = Wide(BandName(form_, bands[i]));
        wchar_t shown[128] = L"";
        GetWindowTextW(bands_[i].window, shown, static_cast<int>(std::size(shown)));
        if (name != shown)
            SetWindowTextW(bands_[i].window, name.c_str());
    }
}

} // namespace window::win32
