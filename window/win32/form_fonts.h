// The window's fonts at one DPI: the desktop's message face at the dialog size for the lists, the
// buttons and the labels that name no font, and each described font for the labels that do.
#pragma once

#include "form_description.h"

#include <windows.h>

#include <span>
#include <utility>
#include <vector>

namespace window::win32 {

class FormFonts {
public:
    FormFonts(std::span<const ControlDescription> controls, UINT dpi);
    ~FormFonts();
    FormFonts(const FormFonts &) = delete;
    FormFonts &operator=(const FormFonts &) = delete;

    HFONT Dialog() const { return dialog_; }
    // The row height that fits a list's entry in the dialog font, measured once.
    int EntryHeight() const { return entryHeight_; }
    // A label's font: its described one, or the dialog font when it names none.
    HFONT For(const ControlDescription &control) const;

private:
    HFONT dialog_;
    int entryHeight_;
    std::vector<std::pair<const FontDescription *, HFONT>> described_;
};

} // namespace window::win32
