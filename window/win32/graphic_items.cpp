#include "graphic_items.h"

#include "fill_beneath.h"
#include "ink_contrast.h"
#include "pixel_layout.h"

#include <array>
#include <ranges>

namespace window::win32 {

namespace {

using colorcode::ColorValue;

// The desktop's ink for this part of the window, or black where it would not read on the fill.
ColorValue Ink(int systemColor, ColorValue fill) {
    return ReadableInk(GetSysColor(systemColor), fill);
}

// The DC's own brush: nothing to create or free for a plain fill.
void FillSolid(HDC dc, const RECT &box, ColorValue color) {
    SetDCBrushColor(dc, color);
    FillRect(dc, &box, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

UINT DrawTextAlignment(TextAlign align) {
    // Labels set their text from the top of their box, whatever the horizontal layout.
    switch (align) {
    case TextAlign::Center:
        return DT_TOP | DT_CENTER;
    case TextAlign::Right:
        return DT_TOP | DT_RIGHT;
    case TextAlign::Left:
        break;
    }
    return DT_TOP | DT_LEFT;
}

void PaintLabel(HDC dc, const FormItem &label, ColorValue fill, const FormFonts &fonts, UINT dpi) {
    const ControlDescription &d = *label.description;
    RECT box = PixelBox(d.box, dpi);
    if (d.fill != Fill::Transparent)
        FillSolid(dc, box, fill);
    if (label.text.empty())
        return;
    SetTextColor(dc, Ink(COLOR_BTNTEXT, fill));
    const HGDIOBJ previous = SelectObject(dc, fonts.For(d));
    DrawTextW(dc, label.text.c_str(), static_cast<int>(label.text.size()), &box,
              DT_NOPREFIX | DT_WORDBREAK | DrawTextAlignment(d.align));
    SelectObject(dc, previous);
}

void PaintLine(HDC dc, const ControlDescription &line, ColorValue fill, UINT dpi) {
    const int width = LineWidth(line.kind, dpi);
    const LOGBRUSH ink{BS_SOLID, Ink(COLOR_WINDOWTEXT, fill), 0};
    // A dot as long as the line is wide, then a gap twice that.
    const std::array<DWORD, 2> dots{static_cast<DWORD>(width), static_cast<DWORD>(2 * width)};
    const bool dotted = line.kind == ControlKind::DottedLine;
    const HPEN pen =
        ExtCreatePen(PS_GEOMETRIC | PS_ENDCAP_FLAT | (dotted ? PS_USERSTYLE : PS_SOLID), width,
                     &ink, dotted ? dots.size() : 0, dotted ? dots.data() : nullptr);
    const HGDIOBJ previous = SelectObject(dc, pen);
    const POINT from = PixelPoint(line.from, dpi), to = PixelPoint(line.to, dpi);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

void PaintRectangle(HDC dc, const FormItem &rectangle, UINT dpi) {
    const RECT box = PixelBox(rectangle.description->box, dpi);
    FillSolid(dc, box, rectangle.color);
    const int border = LineWidth(ControlKind::DottedLine, dpi);
    const ColorValue ink = Ink(COLOR_WINDOWTEXT, rectangle.color);
    FillSolid(dc, {box.left, box.top, box.right, box.top + border}, ink);
    FillSolid(dc, {box.left, box.bottom - border, box.right, box.bottom}, ink);
    FillSolid(dc, {box.left, box.top, box.left + border, box.bottom}, ink);
    FillSolid(dc, {box.right - border, box.top, box.right, box.bottom}, ink);
}

} // namespace

void PaintGraphicItems(HDC dc, const RECT &area, std::span<const FormItem> items,
                       const FormLayout &layout, const FormFonts &fonts, UINT dpi) {
    FillSolid(dc, area, layout.window.background);
    SetBkMode(dc, TRANSPARENT);
    for (const FormItem &item : items | std::views::reverse) {
        const ControlKind kind = item.description->kind;
        if (!IsGraphic(kind))
            continue;
        // A band's fill is the colour its list last chose, not the one it was created with.
        const ColorValue fill = item.description->fill == Fill::Color
                                    ? item.color
                                    : FillBeneath(*item.description, layout.controls, layout.window,
                                                  GetSysColor(COLOR_BTNFACE));
        if (kind == ControlKind::Label)
            PaintLabel(dc, item, fill, fonts, dpi);
        else if (kind == ControlKind::Rectangle)
            PaintRectangle(dc, item, dpi);
        else
            PaintLine(dc, *item.description, fill, dpi);
    }
}

} // namespace window::win32
