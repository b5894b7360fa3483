// Where the described items lie on the screen: twips turned into device pixels at the window's DPI,
// so that the whole layout grows alike on a denser screen. Each edge is scaled on its own, so that
// items that meet in twips meet in pixels.
#pragma once

#include "form_description.h"

#include <windows.h>

namespace window::win32 {

int PixelsAt(int twips, UINT dpi);
RECT PixelBox(TwipRect box, UINT dpi);
POINT PixelPoint(TwipPoint point, UINT dpi);

// A line's width: lines are described in logical pixels.
int LineWidth(ControlKind line, UINT dpi);

// The pixels an item covers: its box, or for a line the stroke with its width on every side.
RECT ItemBox(const ControlDescription &item, UINT dpi);

} // namespace window::win32
