// Paints the window's windowless items, as the forms runtime draws them: the background, then the
// labels, lines and rectangles from the back to the front, each ink readable on its fill.
#pragma once

#include "form_fonts.h"
#include "form_item.h"
#include "form_layouts.h"

#include <span>

namespace window::win32 {

// Paints the part `area` of the client area. The items are given front to back, as described;
// the lists and buttons among them are skipped.
void PaintGraphicItems(HDC dc, const RECT &area, std::span<const FormItem> items,
                       const FormLayout &layout, const FormFonts &fonts, UINT dpi);

} // namespace window::win32
