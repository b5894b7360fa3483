#include "swatch_entries.h"

#include "ink_contrast.h"
#include "list_entry.h"

namespace window::win32 {

using namespace colorcode;

namespace {

ColorValue SystemColor(int index) {
    return static_cast<ColorValue>(GetSysColor(index));
}

// A square as high as the font's capitals, centred in the entry's height, with half a character
// of room on either side.
struct Swatch {
    RECT box;
    int textLeft;
};

Swatch SwatchIn(const DRAWITEMSTRUCT &entry) {
    TEXTMETRICW metrics{};
    GetTextMetricsW(entry.hDC, &metrics);
    const int side = metrics.tmAscent - metrics.tmInternalLeading;
    const int gap = metrics.tmAveCharWidth / 2;
    const RECT &row = entry.rcItem;
    const int top = row.top + (row.bottom - row.top - side) / 2;
    const RECT box{row.left + gap, top, row.left + gap + side, top + side};
    return Swatch{box, box.right + gap};
}

void DrawSwatch(HDC dc, const RECT &box, ColorValue fill, ColorValue border) {
    const HBRUSH fillBrush = CreateSolidBrush(fill);
    const HBRUSH borderBrush = CreateSolidBrush(border);
    FillRect(dc, &box, fillBrush);
    FrameRect(dc, &box, borderBrush);
    DeleteObject(borderBrush);
    DeleteObject(fillBrush);
}

} // namespace

void DrawSwatchEntry(const DRAWITEMSTRUCT &entry, BandTable table) {
    if (entry.itemID >= table.size())
        return DrawListEntry(entry);
    const bool highlighted = entry.itemState & ODS_SELECTED;
    const ColorValue background = SystemColor(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW);
    const ColorValue text = SystemColor(highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    const Swatch swatch = SwatchIn(entry);

    // The plain entry, moved right past the swatch; the room before it in the entry's colours.
    DRAWITEMSTRUCT afterSwatch = entry;
    afterSwatch.rcItem.left = swatch.textLeft;
    DrawListEntry(afterSwatch);
    const RECT room{entry.rcItem.left, entry.rcItem.top, swatch.textLeft, entry.rcItem.bottom};
    FillRect(entry.hDC, &room, GetSysColorBrush(highlighted ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // The highlighted entry shows the true colour too, not one tinted with the highlight.
    DrawSwatch(entry.hDC, swatch.box, table[entry.itemID].color, SwatchBorder(background, text));
}

} // namespace window::win32
