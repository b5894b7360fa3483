#include "form_fonts.h"

#include "list_entry.h"
#include "screen_dpi.h"
#include "wide_text.h"

#include <cmath>
#include <cwchar>

namespace window::win32 {

namespace {

LONG HeightAt(double points, UINT dpi) {
    // Negative: the size of the characters themselves, as a point size means.
    return -std::lround(points * dpi / 72);
}

int CALLBACK NoteScalable(const LOGFONTW *, const TEXTMETRICW *, DWORD fontType, LPARAM found) {
    if (!(fontType & RASTER_FONTTYPE))
        *reinterpret_cast<bool *>(found) = true;
    return 1;
}

// A face drawn from outlines: one made of bitmaps has a few sizes only, and could not grow with
// the screen's DPI.
bool IsScalableFaceInstalled(const std::wstring &face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(wanted.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, NoteScalable, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

HFONT DialogFont(UINT dpi) {
    LOGFONTW font = MessageFont(dpi);
    font.lfHeight = HeightAt(DialogFontPoints, dpi);
    font.lfWeight = FW_NORMAL;
    return CreateFontIndirectW(&font);
}

// The faces named are those of the dialogs the window was drawn for. Where one is missing, the
// desktop's message face stands in.
HFONT DescribedFont(const FontDescription &description, UINT dpi) {
    LOGFONTW font = MessageFont(dpi);
    const std::wstring face = Wide(description.face);
    if (IsScalableFaceInstalled(face))
        wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    font.lfHeight = HeightAt(description.points, dpi);
    font.lfWeight = description.bold ? FW_BOLD : FW_NORMAL;
    return CreateFontIndirectW(&font);
}

} // namespace

FormFonts::FormFonts(std::span<const ControlDescription> controls, UINT dpi)
    : dialog_(DialogFont(dpi)), entryHeight_(win32::EntryHeight(dialog_)) {
    for (const ControlDescription &control : controls)
        if (control.font && For(control) == dialog_)
            described_.emplace_back(control.font, DescribedFont(*control.font, dpi));
}

FormFonts::~FormFonts() {
    DeleteObject(dialog_);
    for (const auto &[description, font] : described_)
        DeleteObject(font);
}

HFONT FormFonts::For(const ControlDescription &control) const {
    for (const auto &[description, font] : described_)
        if (description == control.font)
            return font;
    return dialog_;
}

} // namespace window::win32
