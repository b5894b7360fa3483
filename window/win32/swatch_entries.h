// The open lists' entries with a swatch of their band's colour before the text, so that a colour
// word reads at a glance. Everything else of an entry is drawn as a plain entry is.
#pragma once

#include "color_bands.h"

#include <windows.h>

namespace window::win32 {

// Draws one entry of a list filled from this table, in the row order of the table.
void DrawSwatchEntry(const DRAWITEMSTRUCT &entry, colorcode::BandTable table);

} // namespace window::win32
