#include "ink_contrast.h"

#include <algorithm>
#include <cmath>

namespace window {

using namespace colorcode;

namespace {

constexpr double ReadableRatio = 4.5;
// Lines and shapes need 3:1 to be seen (WCAG's level for graphics).
constexpr double VisibleRatio = 3;
constexpr ColorValue Black = 0x00000000;
constexpr ColorValue DarkGrey = 0x00404040;

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(ColorValue color) {
    return 0.2126 * Linear(RedOf(color)) + 0.7152 * Linear(GreenOf(color)) +
           0.0722 * Linear(BlueOf(color));
}

} // namespace

double ContrastRatio(ColorValue a, ColorValue b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColorValue ReadableInk(ColorValue desktopInk, ColorValue fill) {
    return ContrastRatio(desktopInk, fill) >= ReadableRatio ? desktopInk : Black;
}

ColorValue SwatchBorder(ColorValue listBackground, ColorValue listText) {
    return ContrastRatio(DarkGrey, listBackground) >= VisibleRatio ? DarkGrey : listText;
}

} // namespace window
