// The colour a text or line is drawn in on one of the window's fixed fills: the desktop's own
// where it reads on that fill, black where it does not. Contrast as WCAG 2 measures it.
#pragma once

#include "types.h"

namespace window {

// From 1 (the same luminance) to 21 (black on white).
double ContrastRatio(colorcode::ColorValue a, colorcode::ColorValue b);

// Text and lines must stand apart from their fill by 4.5:1, WCAG's level for normal text.
colorcode::ColorValue ReadableInk(colorcode::ColorValue desktopInk, colorcode::ColorValue fill);

// The thin border of an open list's colour swatch, which keeps white, grey and silver visible on
// a light list and black and brown on a dark one: dark grey where it stands apart from the list's
// background, else the list's text colour.
colorcode::ColorValue SwatchBorder(colorcode::ColorValue listBackground,
                                   colorcode::ColorValue listText);

} // namespace window
