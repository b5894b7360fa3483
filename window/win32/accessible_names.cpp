#include "accessible_names.h"

#include "drawn_bands.h"
#include "form_description.h"
#include "native_form.h"
#include "wide_text.h"

#include <algorithm>
#include <string>

namespace window::win32 {

using namespace colorcode;

namespace {

std::string_view CaptionOf(std::string_view list) {
    const auto caption = std::ranges::find(Form1Controls, list, &ControlDescription::labelFor);
    return caption->name;
}

// Runs of blanks read as one, and none at either end: "2a   cifra  " is "2a cifra".
std::string Simplified(std::string_view text) {
    std::string simple;
    bool blank = false;
    for (const char c : text) {
        if (c == ' ') {
            blank = !simple.empty();
            continue;
        }
        if (blank)
            simple += ' ';
        simple += c;
        blank = false;
    }
    return simple;
}

// What the band shows, read from its colour: the list's entry of that colour and its meaning.
std::string BandName(NativeForm &form, const DrawnBand &b) {
    const std::string caption = Simplified(form.Caption(CaptionOf(b.list)));
    const ColorValue shown = form.BackColor(b.band);
    const auto row = std::ranges::find(b.table, shown, &ColorBand::color);
    if (row == b.table.end())
        return caption;
    const std::string meaning =
        row->tolerance ? std::string(row->tolerance->text) : std::to_string(row - b.table.begin());
    return caption + ": " + Simplified(row->entryText) + ", " + meaning;
}

// A static text, as a dialog's label is, of no size: it shows nothing of itself. (Wine paints a
// child window through an empty window region, so a region cannot hide one of full size.)
HWND NameWindow(HWND form, const std::string &name) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(form, GWLP_HINSTANCE));
    return CreateWindowExW(0, L"STATIC", Wide(name).c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0,
                           0, 0, 0, form, nullptr, instance, nullptr);
}

void Restack(HWND window, HWND after) {
    SetWindowPos(window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace

AccessibleNames::AccessibleNames(NativeForm &form) : form_(form) {
    for (const DrawnBand &b : DrawnBands) {
        // The proxies name a combo box by the static text just before it in the z-order.
        const HWND list = form.ControlWindow(b.list);
        const HWND before = GetWindow(list, GW_HWNDPREV);
        const std::string_view caption = CaptionOf(b.list);
        captions_.push_back({NameWindow(form.Window(), form.Caption(caption)), caption});
        Restack(captions_.back().window, before ? before : HWND_TOP);
        // The bands last, where no list takes one for its label.
        bands_.push_back({NameWindow(form.Window(), BandName(form, b)), b.band});
        Restack(bands_.back().window, HWND_BOTTOM);
    }
    Place();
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
void AccessibleNames::NameBands() {
    for (std::size_t i = 0; i < DrawnBands.size(); ++i) {
        const std::wstring name = Wide(BandName(form_, DrawnBands[i]));
        wchar_t shown[128] = L"";
        GetWindowTextW(bands_[i].window, shown, static_cast<int>(std::size(shown)));
        if (name != shown)
            SetWindowTextW(bands_[i].window, name.c_str());
    }
}

} // namespace window::win32
